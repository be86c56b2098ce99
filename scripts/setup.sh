#!/usr/bin/env bash
# Installs the Debian packages a script needs, when any is missing (as root, since it
# runs apt-get). Sourced by run.sh, test.sh, package.sh and fuzz.sh.

# What building and running the program need.
ZIQ_RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation fontconfig)

# What the tests and benchmarks need besides: GoogleTest and Google Benchmark, an X
# server with a window manager and key presses (the smoke test), the checkers of the
# installed tree (desktop entry, metainfo, manual page, file type with shared-mime-info
# and GLib's gio), an unprivileged user's run (setpriv), and the package with its
# checker (dpkg-shlibdeps, file, lintian).
ZIQ_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openbox
                   desktop-file-utils appstream man-db shared-mime-info libglib2.0-bin
                   util-linux dpkg-dev file lintian)

ziq_missing_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  echo "${missing[@]}"
}

# Installs what building and running need, and the packages named.
ziq_setup() {
  local missing
  missing=$(ziq_missing_packages "${ZIQ_RUN_PACKAGES[@]}" "$@")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root (or with sudo): apt-get install -y $missing" >&2
    return 1
  fi
  echo "Installing: $missing"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}
