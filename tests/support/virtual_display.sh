# Sourced by the tests that run the program on a virtual X display: makes
# $work, starts Xvfb on a free display and exports DISPLAY. Without Xvfb or
# xwininfo the test is skipped (exit 77). Sets $xvfb for the caller's trap.
command -v Xvfb >/dev/null && command -v xwininfo >/dev/null || {
    echo "Xvfb or xwininfo missing"
    exit 77
}
work=$(mktemp -d)
# Tests running side by side may reach for the same free display; the one
# that loses it starts again on the next.
for _ in 1 2 3; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display" 2>/dev/null)"
    for _ in $(seq 50); do
        xwininfo -root >/dev/null 2>&1 && break 2
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
done
