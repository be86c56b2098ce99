#!/bin/sh
# Runs a command on the X display with the openbox window manager: on a desktop the
# window manager decides which window gets the keyboard when a dialog closes.
set -eu
ready=$(mktemp -u /tmp/openbox-ready.XXXXXX)
openbox --sm-disable --startup "touch $ready" &
manager=$!
trap 'kill "$manager" 2>/dev/null; rm -f "$ready"' EXIT
tries=0
while [ ! -e "$ready" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ]; then
    echo "openbox did not start within 10 seconds" >&2
    exit 1
  fi
  sleep 0.1
done
ZIQ_WINDOW_MANAGER=openbox "$@"
