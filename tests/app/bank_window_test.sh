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

# How many windows of that exact title are viewable.
viewableCount() {
    local count=0 id
    for id in $(xwininfo -root -tree | grep -F "\"$1\"" | awk '{print $1}'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && count=$((count + 1))
    done
    echo "$count"
}
# Waits until at least N windows of that exact title are viewable; fails after 10 s.
viewable() {
    for _ in $(seq 100); do
        [ "$(viewableCount "$1")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
    return 1
}

printf 'Quorvel sentence bank 1\nWe met [in May\n' >"$work/faulty.qvbank"
QT_QPA_PLATFORM=xcb "$program" "$work/faulty.qvbank" 2>"$work/app.log" &
app=$!
# The error box and the window behind it bear the one caption.
viewable "English Grammar" 2 || { echo "no error box over the window for a faulty bank"; cat "$work/app.log"; exit 1; }
kill $app && wait $app 2>/dev/null || true

QT_QPA_PLATFORM=xcb "$program" --bank "$example" 2>"$work/app.log" &
app=$!
viewable "English Grammar" || { echo "window did not map"; cat "$work/app.log"; exit 1; }
sleep 1
if [ "$(viewableCount "English Grammar")" -ne 1 ]; then
    echo "a box came up for a good bank"
    exit 1
fi
echo "banks from the command line reach the window"
