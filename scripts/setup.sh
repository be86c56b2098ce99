#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Sourced by
# run.sh and test.sh.
ZIQ_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev
              libbenchmark-dev fonts-liberation fontconfig xvfb xauth xdotool
              desktop-file-utils appstream man-db dpkg-dev file util-linux openbox)

ziq_missing_packages() {
  local missing=()
  for package in "${ZIQ_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  echo "${missing[@]}"
}

ziq_setup() {
  local missing
  missing=$(ziq_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root: apt-get install -y $missing" >&2
    return 1
  fi
  echo "Installing: $missing"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null
}
