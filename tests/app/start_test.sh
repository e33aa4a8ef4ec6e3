#!/usr/bin/env bash
# What the program says when it cannot start the window: no display, or a
# first argument that is neither a command nor a file. Both exit with 2 at
# once, print their message on standard error and nothing on standard output.
set -euo pipefail
program=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export XDG_RUNTIME_DIR=$work

fail() { echo "FAIL: $*"; exit 1; }
# refused MESSAGE -- command...: exits 2 within 10 s, MESSAGE alone on stderr.
refused() {
    local message=$1 status=0
    shift 2
    timeout 10 "$@" >out 2>err || status=$?
    [ "$status" -eq 2 ] || fail "$* exited $status, not 2: $(cat err)"
    [ ! -s out ] || fail "$* wrote to standard output: $(cat out)"
    [ "$(cat err)" = "$message" ] || fail "$* said: $(cat err)"
}

no_display="quorvel: no display for the window (the commands sheet, bank and history need none; see quorvel --help)."
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
refused "$no_display" -- "${headless[@]}" "$program"
refused "$no_display" -- "${headless[@]}" "$program" "$example"
refused "$no_display" -- "${headless[@]}" "$program" --bank "$example"
# A platform that needs a display it does not have is no display either.
refused "$no_display" -- "${headless[@]}" QT_QPA_PLATFORM=xcb "$program"

for platform in none offscreen; do
    run=("${headless[@]}")
    [ "$platform" = offscreen ] && run+=(QT_QPA_PLATFORM=offscreen)
    for word in sheets bogus missing.qvbank; do
        refused "quorvel: no such command or file: $word
Try 'quorvel --help'." -- "${run[@]}" "$program" "$word" --count 3
    done
done

# Help and version need no display either.
"${headless[@]}" "$program" --version | grep -qx 'Quorvel [0-9.]*' || fail "--version"
"${headless[@]}" "$program" --help | grep -q '^Commands' || fail "--help"
echo "the start refuses what it cannot run"
