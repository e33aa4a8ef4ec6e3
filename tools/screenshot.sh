#!/usr/bin/env bash
# Makes docs/screenshot.png: the window after one question has been answered,
# on a virtual X display. Needs Xvfb, xdotool and ImageMagick.
#   tools/screenshot.sh [LANGUAGE OUTPUT]   e.g. tools/screenshot.sh de /tmp/de.png
# With the argument "choosing" it makes docs/choosing.png instead: answering by
# choosing, the first blank selected and its options offered.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=typing
if [ "${1:-}" = choosing ]; then
    mode=choosing
    set -- en docs/choosing.png
fi
language=${1:-en}
output=${2:-docs/screenshot.png}
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)"; exit 1; }
done
[ -x build/bin/quorvel ] || ./build.sh test >/dev/null
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
if [ "$mode" = choosing ]; then
    mkdir -p "$work/config/Quorvel"
    printf '[General]\nanswerByChoosing=true\n' >"$work/config/Quorvel/Quorvel.conf"
fi
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# A home of its own: the picture never shows, nor touches, the user's record
# and settings; the language comes from the environment as on a desktop.
HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" LANGUAGE="$language" \
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb build/bin/quorvel 2>/dev/null &
app=$!
window=$(xdotool search --sync --pid "$app" --onlyvisible --class quorvel | head -1)
sleep 0.5
# No window manager runs here, so give the window the keyboard by hand.
xdotool windowfocus --sync "$window" 2>/dev/null
# Enter asks, the first blank is selected for typing, Enter answers.
xdotool key Return
sleep 0.3
if [ "$mode" = typing ]; then
    xdotool type --delay 30 at
    xdotool key Return
fi
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"
