#!/bin/sh
# Installs the build into a DESTDIR tree and checks what a desktop and a user find
# there: the program, its help file (also after the tree is moved), the desktop entry,
# the icons, the AppStream metainfo and the manual page.
# Usage: check_install.sh BUILD_FOLDER GUI_TESTS_PROGRAM
set -eu
build=$1
gui_tests=$2
id=example.ziqora.InfBuilder
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
tree="$work/root/usr"
for file in bin/quillbox share/quillbox/QUILLBOX.HLP share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/man/man1/quillbox.1 \
            share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$tree/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256; do
  png="$tree/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # The PNG header holds width and height as 4-byte big-endian numbers at bytes 16 and 20.
  dims=$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
  [ "$dims" = "$size $size" ] || fail "${size}x${size} icon is $dims"
done
[ -x "$tree/bin/quillbox" ] || fail "the program is not executable"

desktop-file-validate "$tree/share/applications/$id.desktop" || fail "desktop entry"
grep -q "^Icon=$id\$" "$tree/share/applications/$id.desktop" || fail "desktop entry's icon"
appstreamcli validate --no-net "$tree/share/metainfo/$id.metainfo.xml" || fail "metainfo"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/share/man/man1/quillbox.1" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"

# The installed program answers without a display.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$tree/bin/quillbox" --version)
echo "$version" | grep -Eq '^quillbox [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version said: $version"

# The installed program starts and keeps running for a user who cannot write its folder,
# given a file to open (as root, through the user "nobody"). This shows only that it
# starts: on this first run it waits at the first-run message. Using it from the first
# run on in such a folder, and opening a file named at start, are shown by the window
# tests UnwritableProgramFolder.* and FileAtStartTest.*.
mkdir -m 700 "$work/user"
printf '[Uploader]\r\nAuthor name=A. Sample\r\n' >"$work/example.inf"
as_user=""
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$work/user"
  as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups --"
fi
status=0
HOME="$work/user" XDG_CONFIG_HOME="$work/user/config" XDG_RUNTIME_DIR="$work/user" \
  timeout 3 $as_user "$tree/bin/quillbox" "$work/example.inf" || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with status $status"

# F1 finds the installed help file, also once the tree has moved.
ZIQ_INSTALLED_PROGRAM="$tree/bin/quillbox" "$gui_tests" \
  --gtest_filter=HelpFileLocation.an_installed_program_finds_its_help_file || fail "help file"
mv "$work/root/usr" "$work/moved"
ZIQ_INSTALLED_PROGRAM="$work/moved/bin/quillbox" "$gui_tests" \
  --gtest_filter=HelpFileLocation.an_installed_program_finds_its_help_file ||
  fail "help file after the tree moved"
echo "installed tree checked"
