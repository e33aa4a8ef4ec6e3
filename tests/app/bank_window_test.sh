#!/usr/bin/env bash
# A bank named on the command line reaches the window: a faulty one, given
# the way a file manager passes it, brings up the error box over a running
# window; a good one given with --bank brings none.
set -euo pipefail
program=$1
example=$2
source "$(dirname "$0")/../support/virtual_display.sh"
trap 'kill ${app:-} "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work

# Waits until a window of that exact title is viewable; fails after 10 s.
viewable() {
    for _ in $(seq 100); do
        if xwininfo -root -tree | grep -q "\"$1\""; then
            [ "$(xwininfo -name "$1" | awk '/Map State/ {print $3}')" = IsViewable ] && return 0
        fi
        sleep 0.1
    done
    return 1
}

printf 'Quorvel sentence bank 1\nWe met [in May\n' >"$work/faulty.qvbank"
QT_QPA_PLATFORM=xcb "$program" "$work/faulty.qvbank" 2>"$work/app.log" &
app=$!
viewable "English grammar" || { echo "no error box for a faulty bank"; cat "$work/app.log"; exit 1; }
viewable "English Grammar" || { echo "no window behind the error box"; exit 1; }
kill $app && wait $app 2>/dev/null || true

QT_QPA_PLATFORM=xcb "$program" --bank "$example" 2>"$work/app.log" &
app=$!
viewable "English Grammar" || { echo "window did not map"; cat "$work/app.log"; exit 1; }
sleep 1
if xwininfo -root -tree | grep -q '"English grammar"'; then
    echo "a box came up for a good bank"
    exit 1
fi
echo "banks from the command line reach the window"
