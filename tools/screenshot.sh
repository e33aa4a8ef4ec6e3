#!/usr/bin/env bash
# Makes docs/screenshot.png: the window after one question has been answered,
# on a virtual X display. Needs Xvfb, xdotool and ImageMagick.
# With the argument "choosing" it makes docs/choosing.png instead: answering by
# choosing, the first blank selected and its options offered, with settings
# and a record of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)"; exit 1; }
done
[ -x build/bin/quorvel ] || ./build.sh test >/dev/null
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
picture=docs/screenshot.png
if [ "${1:-}" = choosing ]; then
    picture=docs/choosing.png
    mkdir -p "$work/config/Quorvel"
    printf '[General]\nanswerByChoosing=true\n' >"$work/config/Quorvel/Quorvel.conf"
    export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
fi
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
QT_QPA_PLATFORM=xcb build/bin/quorvel 2>/dev/null &
app=$!
window=$(xdotool search --sync --name '^English Grammar$' | head -1)
sleep 0.5
# No window manager runs here, so give the window the keyboard by hand.
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key alt+q
sleep 0.3
if [ "$picture" = docs/screenshot.png ]; then
    xdotool type --delay 30 at
    xdotool key alt+a
fi
sleep 0.5
mkdir -p docs
import -window "$window" "$picture"
echo "wrote $picture"
