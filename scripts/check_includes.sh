#!/usr/bin/env bash
# Every include of ours points down: app -> window -> platform -> core, and the command
# line (app/ but the window's start) stands on the core alone. Prints each include that
# points elsewhere and fails when there is one.
#   scripts/check_includes.sh [SOURCE_FOLDER]
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}
rank() {
  case $1 in core) echo 0 ;; platform) echo 1 ;; window) echo 2 ;; app) echo 3 ;; *) echo 9 ;; esac
}
bad=0
while IFS= read -r file; do
  rel=${file#"$src"/}
  layer=${rel%%/*}
  own=$(rank "$layer")
  case $rel in
    app/main.cpp | app/start_window.*) ;;
    app/*) own=0 ;;  # the command line: core and its own files only
  esac
  while IFS= read -r target; do
    to=${target%%/*}
    [ "$to" = "$layer" ] && continue
    if [ "$(rank "$to")" -gt "$own" ]; then
      echo "$rel includes $target"
      bad=1
    fi
  done < <(sed -n 's/^#include "\([a-z_]*\/[^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' -o -name '*.h.in' | sort)
[ "$bad" = 0 ] && echo "every include points down"
exit "$bad"
