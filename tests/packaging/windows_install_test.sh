#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own and without
# the build's DLL folders: the zip's and the installed folder's readme,
# licences, version resource and manifest, and no debug sections; a silent
# install for all users, the Start menu entry and the .qvbank association,
# the installed program's commands on drive-letter paths, its window, a
# silent uninstall that fails while it runs, one answer into the record,
# and a silent uninstall that leaves the record.
#   windows_install_test.sh SETUP.EXE ZIP FIRST-ANSWER.EXE QT6TEST.DLL
set -euo pipefail
setup=$1
zip=$2
first_answer=$3
qt_test=$4
[ -f "$setup" ] && [ -f "$zip" ] ||
    { echo "FAIL: no $setup or $zip (cmake --build . --target windows_packages)"; exit 1; }
version=${setup##*/quorvel-}
version=${version%-setup.exe}
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_PLUGIN_PATH DISPLAY WAYLAND_DISPLAY
. "$(dirname "$0")/windows_package_checks.sh"

unzip -q "$zip" -d "$work/zip"
check_package_folder "$work/zip/Quorvel" "$version" zip
# The program's own debug information stays in the build folder.
x86_64-w64-mingw32-objdump -h "$(dirname "$setup")/debug/quorvel.exe.debug" | grep -q ' \.debug_info' ||
    fail "no debug information of quorvel.exe in the build folder"

wineboot --init >/dev/null 2>&1 && wineserver --wait
wine "$setup" /S /ALLUSERS
wineserver --wait
installed="$WINEPREFIX/drive_c/Program Files/Quorvel"
check_package_folder "$installed" "$version" "installed folder"
[ -f "$installed/quorvel.exe" ] || fail "no quorvel.exe in Program Files"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
# The program's own DLLs beside it: the core and window libraries, and the
# modules it loads from the core's folder.
for dll in libquorvel_core libquorvel_ui libquorvel_progress libquorvel_print libquorvel_zip \
    libquorvel_speech libquorvel_speech_parts libquorvel_voice; do
    [ -f "$installed/$dll.dll" ] || fail "no $dll.dll beside quorvel.exe"
done
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel.lnk" ] ||
    fail "no Start menu entry"
[ "$(registry 'HKLM\Software\Classes\.qvbank')" = Quorvel.SentenceBank ] ||
    fail ".qvbank is not Quorvel's: $(registry 'HKLM\Software\Classes\.qvbank')"
[ "$(registry 'HKLM\Software\Classes\Quorvel.SentenceBank\shell\open\command')" = \
    '"C:\Program Files\Quorvel\quorvel.exe" "%1"' ] || fail "open command"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
[ "$(registry "$uninstall_key" InstallLocation)" = 'C:\Program Files\Quorvel' ] ||
    fail "Uninstall key: $(registry "$uninstall_key" InstallLocation)"
# In KiB, as Apps & features shows it: the installed folder's size, within
# the 1% its folders' own entries make.
kib=$(( $(registry "$uninstall_key" EstimatedSize) ))
bytes=$(du -sb "$installed" | cut -f1)
off=$((kib - bytes / 1024))
[ "${off#-}" -le $((bytes / 1024 / 100)) ] || fail "EstimatedSize $kib KiB for $bytes bytes"

cd "$work"
program='C:\Program Files\Quorvel\quorvel.exe'
wine "$program" bank --check 'C:\Program Files\Quorvel\examples\travelling-by-train.qvbank' \
    >out 2>err || fail "bank --check: $(cat err)"
grep -q '^C:\\Program Files\\Quorvel\\examples\\travelling-by-train.qvbank: 30 sentences, 5 lists' out ||
    fail "bank --check said: $(cat out)"

wine "$program" sheet --count 20 --versions 3 --seed 7 --pdf 'C:\users\Class 4b.pdf' >out 2>err ||
    fail "sheet --pdf: $(cat err)"
sheets="$WINEPREFIX/drive_c/users/Class 4b.pdf"
[ -f "$sheets" ] || fail "no class set written: $(cat out err)"
[ "$(pdfinfo "$sheets" | awk '/^Pages:/ {print $2}')" -ge 6 ] || fail "fewer than 6 pages"
pdftotext "$sheets" sheets.txt
[ "$(grep -c '^20\. ' sheets.txt)" -eq 6 ] || fail "not 6 parts of 20 sentences: $(head -20 sheets.txt)"

# A package through the zip module, without the build's DLL folders.
wine "$program" export --format=qti 'C:\users\Quiz.zip' >out 2>err || fail "export --format=qti: $(cat err)"
quiz="$WINEPREFIX/drive_c/users/Quiz.zip"
[ -f "$quiz" ] || fail "no QTI package written: $(cat out err)"
unzip -tq "$quiz" >/dev/null || fail "the QTI package is no zip"

# Text sheets named by the drive-letter path, with the same CRLF line ends
# as on Linux, none doubled.
wine "$program" sheet --seed 7 --txt 'C:\users\Exercise.txt' >out 2>err || fail "sheet --txt: $(cat err)"
for part in Questions Answers; do
    text="$WINEPREFIX/drive_c/users/Exercise ($part).txt"
    [ -f "$text" ] || fail "no $text: $(ls "$WINEPREFIX/drive_c/users")"
    [ "$(grep -c $'\r$' "$text")" -eq "$(wc -l <"$text")" ] || fail "a line of $part ends without CRLF"
    ! grep -q $'\r\r' "$text" || fail "doubled CR in $part"
done

# The window starts on the offscreen platform and keeps running. Wine hands
# no QT_* variable to a Windows program: the prefix's own environment names
# the platform (the commands above ran on the desktop's, as for a user).
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
wine "$program" >window.log 2>&1 &
window=$!
sleep 5
kill -0 $window 2>/dev/null || fail "window ended: $(cat window.log)"
! grep -q 'Failed to create platform window' window.log || fail "no window: $(cat window.log)"
# While it runs, a silent uninstall waits, then fails with nothing removed.
# Its exit status is the uninstaller's own only with _?= (otherwise it hands
# over to a copy of itself and ends at once), which takes the rest of the
# command line unquoted, as a batch file passes it on.
printf '"C:\\Program Files\\Quorvel\\uninstall.exe" /S _?=C:\\Program Files\\Quorvel\r\nexit /b %%ERRORLEVEL%%\r\n' \
    >"$WINEPREFIX/drive_c/uninstall.bat"
SECONDS=0
! wine cmd /c 'C:\uninstall.bat' >/dev/null || fail "uninstalled while Quorvel ran"
[ "$SECONDS" -ge 10 ] || fail "the uninstaller waited only $SECONDS s for Quorvel to end"
[ -f "$installed/quorvel.exe" ] && [ -f "$installed/libquorvel_core.dll" ] &&
    [ -n "$(registry "$uninstall_key" InstallLocation)" ] || fail "a failed uninstall removed files"
kill $window
wait $window 2>/dev/null || true
wineserver -k 2>/dev/null || true
wineserver --wait

# The test program brings Qt Test, which the program itself does not load.
cp "$first_answer" "$qt_test" "$installed/"
# Qt Test writes its report into a file: under Wine its standard output is lost.
wine "$installed/$(basename "$first_answer")" -o "Z:$work/check.log,txt" >/dev/null 2>&1 ||
    fail "first answer: $(tr -d '\r' <"$work/check.log" | grep -a -A3 FAIL)"
rm "$installed/$(basename "$first_answer")" "$installed/$(basename "$qt_test")"
record="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Quorvel/history.sqlite"
[ "$(sqlite3 "$record" 'SELECT count(*) FROM question')" = 1 ] || fail "no answer in $record"
# The record's CSV on standard output: the same bytes as on Linux, CRLF
# line ends and none doubled.
wine "$program" history --csv - >record.csv 2>err || fail "history --csv: $(cat err)"
[ "$(wc -l <record.csv)" -eq 2 ] || fail "CSV: $(cat record.csv)"
[ "$(grep -c $'\r$' record.csv)" -eq 2 ] && ! grep -q $'\r\r' record.csv || fail "CSV line ends"

wine "$installed/uninstall.exe" /S
wineserver --wait
[ ! -e "$installed" ] || fail "left behind: $(cd "$installed" && find . | head)"
[ ! -e "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvel.lnk" ] ||
    fail "Start menu entry left"
[ -z "$(registry 'HKLM\Software\Classes\.qvbank')" ] || fail "association left"
[ -z "$(registry "$uninstall_key" InstallLocation)" ] || fail "Uninstall key left"
[ -f "$record" ] || fail "the uninstaller removed the learner's record"
echo "installed, used and uninstalled under Wine"
