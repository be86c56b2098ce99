#!/bin/sh
# Installs the build into a DESTDIR tree and checks what a desktop and a user find
# there: the program, its help file (also after the tree is moved), the desktop entry,
# the icons, the AppStream metainfo, the manual page, the bash completion, the
# package's documents, and the file type of upload information files, recognised
# with the tree's shared-mime-info database by GLib (gio) and by Qt
# (FILE_TYPE_OF_PROGRAM).
# Usage: check_install.sh BUILD_FOLDER GUI_TESTS_PROGRAM FILE_TYPE_OF_PROGRAM
set -eu
build=$1
gui_tests=$2
file_type_of=$3
type=application/x-ziq-upload-info
id=example.ziqora.InfBuilder
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
tree="$work/root/usr"
for file in bin/quillbox share/quillbox/QUILLBOX.HLP share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/man/man1/quillbox.1.gz \
            share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
            share/icons/hicolor/scalable/mimetypes/application-x-ziq-upload-info.svg \
            share/doc/quillbox/changelog.gz share/doc/quillbox/copyright \
            share/bash-completion/completions/quillbox; do
  [ -f "$tree/$file" ] || fail "$file is not installed"
done
# The program's icon, and the same picture as its file type's.
for size in 16 22 24 32 48 64 128 256; do
  for png in "$tree/share/icons/hicolor/${size}x${size}/apps/$id.png" \
             "$tree/share/icons/hicolor/${size}x${size}/mimetypes/application-x-ziq-upload-info.png"; do
    [ -f "$png" ] || fail "no ${size}x${size} icon $png"
    # The PNG header holds width and height as 4-byte big-endian numbers at bytes 16 and 20.
    dims=$(od -An -tu4 --endian=big -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')
    [ "$dims" = "$size $size" ] || fail "${size}x${size} icon is $dims"
  done
done
[ -x "$tree/bin/quillbox" ] || fail "the program is not executable"

desktop-file-validate "$tree/share/applications/$id.desktop" || fail "desktop entry"
grep -q "^Icon=$id\$" "$tree/share/applications/$id.desktop" || fail "desktop entry's icon"
grep -q "^MimeType=$type;\$" "$tree/share/applications/$id.desktop" || fail "desktop entry's type"
appstreamcli validate --no-net "$tree/share/metainfo/$id.metainfo.xml" || fail "metainfo"
grep -q "<mediatype>$type</mediatype>" "$tree/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not provide $type"
man_page="$tree/share/man/man1/quillbox.1.gz"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "manual page: $man_warnings"

# The installed program answers without a display, and one version number stands in
# the program, the manual page and the metainfo.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$tree/bin/quillbox" --version)
echo "$version" | grep -Eq '^quillbox [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version said: $version"
number=${version#quillbox }
zcat "$man_page" | head -1 | grep -q "\"quillbox $number\"" || fail "the manual page's version"
grep -q "<release version=\"$number\"" "$tree/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo's release"

# The installed completion completes the options and a choice's items in bash.
completion="$tree/share/bash-completion/completions/quillbox"
offered=$(bash --norc --noprofile -c '
  source "$1" && complete -p quillbox >/dev/null || exit 1
  COMP_WORDS=(quillbox --dry); COMP_CWORD=1; _quillbox; printf "%s\n" "${COMPREPLY[@]}"
  COMP_WORDS=(quillbox --set "Full\ Source" = N); COMP_CWORD=4; _quillbox
  printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" 2>/dev/null) || fail "completion"
[ "$offered" = "--dry-run
NOT\ included" ] || fail "the completion offered: $offered"

# The file type, with the tree's shared-mime-info database alone and with the
# system's besides: the example upload information file is one; a Windows setup
# information file, which shares the extension, is not, nor is the example under
# another name less.
update-mime-database "$tree/share/mime" || fail "update-mime-database"
files="$work/files"
mkdir "$files" "$work/data_home"
"$file_type_of" --write-example "$files/mygrid.inf" >/dev/null
cp "$files/mygrid.inf" "$files/mygrid"
printf '[Version]\r\nSignature="$Windows NT$"\r\nClass=Net\r\n' >"$files/setup.inf"
expected="$type
text/plain
$type"
for data_dirs in "$tree/share" "$tree/share:/usr/share"; do
  export XDG_DATA_DIRS="$data_dirs" XDG_DATA_HOME="$work/data_home"
  by_qt=$("$file_type_of" "$files/mygrid.inf" "$files/setup.inf" "$files/mygrid")
  [ "$by_qt" = "$expected" ] || fail "Qt's types with $data_dirs: $by_qt"
  by_glib=$(for file in mygrid.inf setup.inf mygrid; do
              GIO_USE_VFS=local gio info -a standard::content-type "$files/$file" 2>/dev/null |
                sed -n 's/^ *standard::content-type: //p'
            done)
  [ "$by_glib" = "$expected" ] || fail "GLib's types with $data_dirs: $by_glib"
done
unset XDG_DATA_DIRS XDG_DATA_HOME

# The installed program writes an upload file without a display or a profile, the
# uploader's section taken from the file it starts from.
(cd "$files" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$work/data_home" \
   XDG_CONFIG_HOME="$work/data_home" "$tree/bin/quillbox" --set Version=1.2 \
   --set Replacements=mygrid11.zip --output new.inf mygrid.inf) || fail "--set"
sed -e 's/^Version=1\.1\r$/Version=1.2\r/' -e 's/^Replacements=mygrid10\.zip\r$/Replacements=mygrid11.zip\r/' \
  "$files/mygrid.inf" | cmp -s - "$files/new.inf" || fail "--set wrote other bytes"

# The installed program starts and keeps running for a user who cannot write its folder,
# given a file to open (as root, through the user "nobody"). This shows only that it
# starts: on this first run it waits at the first-run message. Using it from the first
# run on in such a folder, and opening a file named at start, are shown by the window
# tests UnwritableProgramFolder.* and FileAtStart.*.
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
