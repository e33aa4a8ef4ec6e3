#!/usr/bin/env bash
# Makes docs/progress.png: the Progress window over a filled record of two
# months, on a virtual X display. Needs Xvfb, xdotool and ImageMagick, and a
# build with the benchmarks (for make_record).
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool imagemagick)"; exit 1; }
done
[ -x build/bin/quorvel ] && [ -x build/bench/make_record ] || ./build.sh test >/dev/null
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The record lives in a data folder of its own, never the user's.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
build/bench/make_record "$XDG_DATA_HOME/Quorvel/history.sqlite" "${QUESTIONS:-600}" "${DAYS:-60}"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
QT_QPA_PLATFORM=xcb build/bin/quorvel 2>/dev/null &
app=$!
main=$(xdotool search --sync --name '^English Grammar$' | head -1)
sleep 0.5
# No window manager runs here, so give the window the keyboard by hand.
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key alt+e
sleep 0.3
xdotool key g
window=$(xdotool search --sync --name '^Progress$' | head -1)
sleep 0.8
xdotool windowfocus --sync "$window" 2>/dev/null
# The tab named by TAB (s, r, c or t) is the one shown.
xdotool key "alt+${TAB:-r}"
sleep 0.8
mkdir -p docs
import -window "$window" "${OUT:-docs/progress.png}"
echo "wrote ${OUT:-docs/progress.png}"
