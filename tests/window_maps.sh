#!/usr/bin/env bash
# Starts the program on a virtual X display and checks that its window maps.
set -euo pipefail
program=$1
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || {
    echo "Xvfb or xwininfo missing"
    exit 77
}
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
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
