#!/usr/bin/env bash
# The history verb end to end, on a record in a scratch data folder: export,
# import into another record, refusal of a malformed file, usage errors.
set -uo pipefail
quorvel=$1
examples=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=offscreen
fail() { echo "FAIL: $*"; exit 1; }
header='test,started,kind,bank,scheme,position,template,question,answer,typed,outcome,seconds'

printf '%s\r\n%s\r\n%s\r\n' "$header" \
    '1,2026-12-22T16:20:05Z,test,built-in,1,1,0,"Say ""hi"", then go.",Said.,"a,b",false,2.500' \
    '1,2026-12-22T16:20:05Z,test,built-in,1,2,5,Q ___.,Q in.,,no answer,0.000' >"$scratch/in.csv"
out=$("$quorvel" history --import "$scratch/in.csv") || fail "import failed"
[[ $out == "2 rows added to $scratch/data/Quorvel/history.sqlite." ]] || fail "import said: $out"
"$quorvel" history --csv - >"$scratch/out.csv" || fail "export to standard output failed"
cmp -s "$scratch/in.csv" "$scratch/out.csv" || fail "export differs from what was imported"
"$quorvel" history --csv "$scratch/file.csv" || fail "export to a file failed"
cmp -s "$scratch/in.csv" "$scratch/file.csv" || fail "exported file differs"
out=$("$quorvel" history --import "$scratch/in.csv") || fail "second import failed"
[[ $out == 0\ rows* ]] || fail "rows already there were added again: $out"

printf '%s\r\n%s\r\n' "$header" '1,yesterday,test,built-in,1,1,0,Q,A,T,false,1' >"$scratch/bad.csv"
before=$(sqlite3 "$scratch/data/Quorvel/history.sqlite" 'SELECT count(*) FROM question')
err=$("$quorvel" history --import "$scratch/bad.csv" 2>&1 >/dev/null); status=$?
[[ $status == 1 ]] || fail "malformed import exited $status"
[[ $err == *"line 2:"* ]] || fail "no line number in: $err"
after=$(sqlite3 "$scratch/data/Quorvel/history.sqlite" 'SELECT count(*) FROM question')
[[ $before == "$after" ]] || fail "a refused file changed the record"

# A teacher's bank: its rows need its file, which a changed file cannot stand in for.
bank="$examples/travelling-by-train.qvbank"
name=$("$quorvel" bank --check "$bank" 2>/dev/null | sed 's/.*recorded as "\(.*\)"$/\1/')
printf '%s\r\n%s\r\n' "$header" \
    "2,2026-12-23T09:00:00Z,practice,$name,2,1,3,Q ___.,Q at.,Q in.,false,4.000" >"$scratch/bank.csv"
"$quorvel" history --import "$scratch/bank.csv" >/dev/null 2>"$scratch/err"
[[ $? == 1 ]] || fail "a row of an unknown bank was imported"
grep -q "$name" "$scratch/err" || fail "the refusal does not name the bank: $(cat "$scratch/err")"
out=$("$quorvel" history --import "$scratch/bank.csv" --bank "$bank") || fail "import with --bank failed"
[[ $out == 1\ rows* ]] || fail "import with --bank said: $out"
"$quorvel" history --csv - | grep -q ",$name,2,1,3," || fail "the bank's row is not exported"
sed 's/^list city: /list city: Oslo | /' "$bank" >"$scratch/changed.qvbank"
"$quorvel" history --import "$scratch/bank.csv" --bank "$scratch/changed.qvbank" >/dev/null 2>&1
[[ $? == 1 ]] || fail "a changed bank file stood in for the one recorded"

"$quorvel" history --csv "$scratch/no/such/folder/x.csv" 2>/dev/null
[[ $? == 1 ]] || fail "export into a missing folder did not fail"
for args in "history" "history --csv a --import b" "history --frobnicate" "--frobnicate"; do
    # shellcheck disable=SC2086
    "$quorvel" $args >/dev/null 2>"$scratch/err"; status=$?
    [[ $status == 2 ]] || fail "'$args' exited $status"
    verb=""
    [[ $args == history* ]] && verb="history "
    [[ $(grep -v '^QStandardPaths' "$scratch/err" | sed -n 2p) == "Try 'quorvel ${verb}--help'." ]] ||
        fail "'$args' told: $(cat "$scratch/err")"
    [[ $(grep -vc '^QStandardPaths' "$scratch/err") == 2 ]] || fail "'$args' told more: $(cat "$scratch/err")"
done
# Every verb words a stray argument alike.
for args in "history extra" "history --csv - extra"; do
    # shellcheck disable=SC2086
    "$quorvel" $args >/dev/null 2>"$scratch/err"
    grep -qxF 'quorvel: unexpected argument "extra"' "$scratch/err" || fail "'$args' told: $(cat "$scratch/err")"
done
"$quorvel" history --help | head -1 | grep -qxF 'Usage: quorvel history [options] (--csv FILE | --import FILE | --anki FILE)' ||
    fail "history usage line: $("$quorvel" history --help | head -1)"
"$quorvel" --version | grep -q '^Quorvel 1\.' || fail "--version"
"$quorvel" history --help | grep -q -- '--import' || fail "history --help"
echo "history verb ok"
