#!/usr/bin/env bash
# The Windows installer "for me only" under Wine, in a Wine prefix of its
# own: a silent install with /CURRENTUSER puts the program, its Start menu
# entry, the .qvbank association and the Uninstall key into the user's own
# folders and keys, none into the machine's; the installed program runs; the
# uninstaller, on a virtual display, asks to close Quorvel while it runs and
# leaves everything on Cancel; once it has ended, it removes all of it and
# leaves the learner's record and settings. Wine runs everything as an
# administrator, so what is checked is where the files and keys go, not the
# privilege.
#   windows_user_install_test.sh SETUP.EXE
set -euo pipefail
setup=$1
[ -f "$setup" ] || { echo "FAIL: no $setup (cmake --build . --target windows_packages)"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool missing"; exit 77; }
. "$(dirname "$0")/../support/virtual_display.sh"
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_PLUGIN_PATH WAYLAND_DISPLAY
. "$(dirname "$0")/windows_package_checks.sh"
wineboot --init >/dev/null 2>&1 && wineserver --wait

user="$WINEPREFIX/drive_c/users/$(id -un)"
# A record and settings from an earlier installation.
mkdir -p "$user/AppData/Roaming/Quorvel"
echo record >"$user/AppData/Roaming/Quorvel/history.sqlite"
echo settings >"$user/AppData/Roaming/Quorvel/Quorvel.ini"

wine "$setup" /S /CURRENTUSER
wineserver --wait
installed="$user/AppData/Local/Programs/Quorvel"
folder="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Quorvel"
entry="$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quorvel.lnk"
[ -f "$installed/quorvel.exe" ] && [ -f "$installed/uninstall.exe" ] ||
    fail "not in the user's AppData\\Local\\Programs: $(find "$WINEPREFIX/drive_c" -iname quorvel.exe)"
[ ! -e "$WINEPREFIX/drive_c/Program Files/Quorvel" ] || fail "installed into Program Files"
[ -f "$entry" ] || fail "no Start menu entry of the user's own"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel.lnk" ] ||
    fail "a Start menu entry for all users"

user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
machine_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
for check in "HKCU\\Software\\Classes\\.qvbank||Quorvel.SentenceBank" \
    "HKCU\\Software\\Classes\\Quorvel.SentenceBank\\shell\\open\\command||\"$folder\\quorvel.exe\" \"%1\"" \
    "$user_key|InstallLocation|$folder" \
    "$user_key|UninstallString|\"$folder\\uninstall.exe\"" \
    "HKLM\\Software\\Classes\\.qvbank||" "$machine_key|InstallLocation|"; do
    IFS='|' read -r key name expected <<<"$check"
    [ "$(registry "$key" ${name:+"$name"})" = "$expected" ] ||
        fail "$key ${name:-(default)}: \"$(registry "$key" ${name:+"$name"})\", not \"$expected\""
done
[ $(( $(registry "$user_key" EstimatedSize) )) -gt 10000 ] || fail "no EstimatedSize in $user_key"

wine "$installed/quorvel.exe" bank --check "$folder\\examples\\travelling-by-train.qvbank" \
    >"$work/out" 2>"$work/err" || fail "bank --check: $(cat "$work/err")"
grep -q ': 30 sentences, 5 lists' "$work/out" || fail "bank --check said: $(cat "$work/out")"

# Asked: the uninstaller's confirm page, then, Quorvel running, its question,
# answered with Cancel. The folder has no space, so _?= (for the exit
# status) goes through as it is.
wine "$installed/quorvel.exe" >"$work/window.log" 2>&1 &
window=$!
sleep 5
kill -0 $window 2>/dev/null || fail "window ended: $(cat "$work/window.log")"
wine "$installed/uninstall.exe" "_?=$folder" >/dev/null 2>&1 &
uninstaller=$!
pages() { xdotool search --name "^Quorvel .* Uninstall" 2>/dev/null | wc -l; }
answer() {  # WINDOWS KEY: once the uninstaller shows that many windows
    for _ in $(seq 100); do [ "$(pages)" -eq "$1" ] && break; sleep 0.3; done
    [ "$(pages)" -eq "$1" ] || fail "the uninstaller showed $(pages) windows, not $1"
    sleep 1
    # No window manager runs: the newest window gets the keyboard by hand.
    xdotool windowfocus --sync "$(xdotool search --name "^Quorvel .* Uninstall" | tail -1)" 2>/dev/null
    xdotool key "$2"
}
answer 1 Return   # Uninstall, on the confirm page
answer 2 Escape   # Cancel, on the question while Quorvel runs
answer 1 Return   # Close, on the page saying nothing was removed
for _ in $(seq 100); do kill -0 $uninstaller 2>/dev/null || break; sleep 0.3; done
! kill -0 $uninstaller 2>/dev/null || fail "the uninstaller did not end after Cancel"
status=0
wait $uninstaller || status=$?
[ "$status" -ne 0 ] || fail "the uninstaller, cancelled, ended with 0"
[ -f "$installed/quorvel.exe" ] && [ -f "$installed/libquorvel_core.dll" ] && [ -f "$entry" ] ||
    fail "a cancelled uninstall removed files"
kill $window
wait $window 2>/dev/null || true
wineserver -k 2>/dev/null || true
wineserver --wait

wine "$installed/uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . | head)"
[ ! -e "$entry" ] || fail "Start menu entry left"
for key in 'HKCU\Software\Classes\.qvbank' 'HKCU\Software\Classes\Quorvel.SentenceBank'; do
    ! wine reg query "$key" >/dev/null 2>&1 || fail "$key left"
done
[ -z "$(registry "$user_key" InstallLocation)" ] || fail "Uninstall key left"
[ "$(cat "$user/AppData/Roaming/Quorvel/history.sqlite")" = record ] &&
    [ "$(cat "$user/AppData/Roaming/Quorvel/Quorvel.ini")" = settings ] ||
    fail "the uninstaller touched the learner's record or settings"
echo "installed for the user alone, run and uninstalled under Wine"
