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
  # The build may lie where "nobody" cannot reach (such as under /root): run a copy of
  # the test program, and of the leak suppressions it is told about.
  program=$1
  shift
  cp "$program" "$work/tests"
  suppressions=$(printf '%s\n' "${LSAN_OPTIONS:-}" | sed -n 's/^\(.*:\)\{0,1\}suppressions=\([^:]*\).*/\2/p')
  if [ -n "$suppressions" ]; then
    cp "$suppressions" "$work/lsan.supp"
    LSAN_OPTIONS=$(printf '%s\n' "$LSAN_OPTIONS" | sed "s#\(^\|:\)suppressions=[^:]*#\1suppressions=$work/lsan.supp#")
    export LSAN_OPTIONS
  fi
  set -- setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$work/tests" "$@"
fi
status=0
"$@" || status=$?
exit $status
