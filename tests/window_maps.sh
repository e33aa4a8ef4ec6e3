#!/usr/bin/env bash
# Starts the program on a virtual X display and checks that its window maps.
set -euo pipefail
program=$1
source "$(dirname "$0")/support/virtual_display.sh"
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
QT_QPA_PLATFORM=xcb "$program" 2>"$work/app.log" &
app=$!
for _ in $(seq 100); do
    if xwininfo -root -tree | grep -q '"English Grammar"'; then
        state=$(xwininfo -name "English Grammar" | awk '/Map State/ {print $3}')
        if [ "$state" = IsViewable ]; then
            kill -0 "$app" || { echo "program ended early"; exit 1; }
            echo "window mapped on $DISPLAY"
            exit 0
        fi
    fi
    sleep 0.1
done
echo "window did not map"; cat "$work/app.log"
exit 1
