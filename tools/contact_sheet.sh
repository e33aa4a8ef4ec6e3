#!/usr/bin/env bash
# Makes docs/languages.png: the window in English, German, Chinese and Arabic,
# side by side; and docs/windows.png: Review and Progress (its four tabs) in
# English, German and Arabic, one row a language, over a record of two months.
# Needs what tools/screenshot.sh needs, a CJK font (apt-get install
# fonts-wqy-microhei) and a build with the benchmarks (for make_record).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -x build/bin/quorvel ] && [ -x build/bench/make_record ] || ./build.sh test >/dev/null
work=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
for language in en de zh_CN ar; do
    tools/screenshot.sh "$language" "$work/$language.png" >/dev/null
done
montage -label '%t' -pointsize 16 -geometry +8+8 -tile 2x \
    "$work/en.png" "$work/de.png" "$work/zh_CN.png" "$work/ar.png" docs/languages.png
echo "wrote docs/languages.png"

# The record and the settings live in folders of their own, never the user's.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work"
build/bench/make_record "$XDG_DATA_HOME/Quorvel/history.sqlite" 600 60 >/dev/null
Xvfb -displayfd 3 -screen 0 1400x1000x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# The window that opened last besides the main window; no window manager
# runs here, so it gets the keyboard by hand.
newest_window() {
    local id
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | grep -vx "$main" | tail -1 || true)
        [ -n "$id" ] && break
        sleep 0.1
    done
    sleep 0.8
    xdotool windowfocus --sync "$id" 2>/dev/null
    echo "$id"
}

shots=()
for language in en de ar; do
    # The letters of Progress in the Extras menu and of its four tabs.
    case $language in
        de) progress=l tabs="t p w s" ;;
        *) progress=g tabs="s r c t" ;;
    esac
    LANGUAGE=$language LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb build/bin/quorvel 2>/dev/null &
    app=$!
    main=$(xdotool search --sync --onlyvisible --pid "$app" | head -1)
    sleep 0.5
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key ctrl+r
    review=$(newest_window)
    xdotool key Down
    sleep 0.3
    import -window "$review" "$work/$language-review.png"
    xdotool key Escape
    sleep 0.3
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key alt+e
    sleep 0.3
    xdotool key "$progress"
    window=$(newest_window)
    shots+=("$work/$language-review.png")
    for tab in $tabs; do
        xdotool key "alt+$tab"
        sleep 0.8
        import -window "$window" "$work/$language-$tab.png"
        shots+=("$work/$language-$tab.png")
    done
    kill "$app"
    wait "$app" 2>/dev/null || true
done
montage -geometry 560x+6+6 -tile 5x "${shots[@]}" "$work/windows.png"
# The scaled screenshots need no more than a palette of 256 colours.
convert "$work/windows.png" -colors 256 PNG8:docs/windows.png
echo "wrote docs/windows.png"
