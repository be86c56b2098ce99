#!/bin/sh
# Runs window tests as a user who cannot write the program folders they are given: as
# root (for whom permission bits do not count) through the user "nobody"; as anyone
# else, as that user with the folders made read-only.
# Usage: run_unprivileged.sh TEST_PROGRAM [ARGUMENTS...]
set -eu
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
mkdir "$work/folders" "$work/folders/program" "$work/folders/portable" "$work/home" "$work/runtime"
printf '[Uploader]\r\nAuthor name=Portable\r\n' >"$work/folders/portable/uploader.ini"
chmod 755 "$work" "$work/folders"
chmod 555 "$work/folders/program" "$work/folders/portable"
chmod 444 "$work/folders/portable/uploader.ini"
chmod 700 "$work/runtime"
export ZIQ_UNWRITABLE_FOLDERS="$work/folders" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
export TMPDIR="$work/home"
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$work/home" "$work/runtime"
  set -- setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
fi
status=0
"$@" || status=$?
exit $status
