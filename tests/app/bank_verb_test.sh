#!/usr/bin/env bash
# The bank verb and the window's bank arguments, run without a display:
# exit statuses, what goes to which stream, and files left as they were.
set -euo pipefail
program=$1
examples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work

fail() { echo "FAIL: $*"; exit 1; }
# expect STATUS STDOUT-FILE STDERR-FILE -- command...
expect() {
    local status=$1 out=$2 err=$3
    shift 4
    local actual=0
    "$@" >"$out" 2>"$err" || actual=$?
    [ "$actual" -eq "$status" ] || fail "$* exited $actual, not $status: $(cat "$err")"
}

expect 0 out err -- "$program" bank --export all.qvbank
[ ! -s out ] || fail "export wrote to standard output"
head -1 all.qvbank | grep -qx 'Quorvel sentence bank 1' || fail "no header"
expect 0 out err -- "$program" bank --check all.qvbank
[[ "$(cat out)" =~ ^'all.qvbank: 359 sentences, 67 lists, 483 preposition groups; recorded as "untitled '[0-9a-f]{8}'"'$ ]] ||
    fail "summary: $(cat out)"

expect 0 out err -- "$program" bank --check "$examples/travelling-by-train.qvbank"
grep -q ': 30 sentences, 5 lists, ' out || fail "example: $(cat out)"
# The annotated example: every blank has its rule.
expect 0 out err -- "$program" bank --check "$examples/at-the-airport.qvbank"
grep -q ': 24 sentences, 4 lists, 37 preposition groups; ' out || fail "annotated example: $(cat out)"
expect 0 out err -- "$program" bank --topics --list --bank "$examples/at-the-airport.qvbank"
[ "$(awk -F'\t' '$5 == ""' out | wc -l)" -eq 0 ] || fail "example blank without a rule: $(cat out)"

printf 'Quorvel sentence bank 1\nlist m: May\nWe met [in {m}\n[on] {day}\n' >faulty.qvbank
expect 1 out err -- "$program" bank --check faulty.qvbank
[ ! -s out ] || fail "errors on standard output"
[ "$(grep -v '^QStandardPaths' err)" = "faulty.qvbank:3:8: '[' opened at column 8 is never closed
faulty.qvbank:3:12: {m} at column 12 stands inside a [preposition] group
faulty.qvbank:4:6: unknown list {day}" ] || fail "errors: $(cat err)"

# Warnings, as the sentences will read, do not refuse the bank.
printf 'Quorvel sentence bank 1\nWe met [at] the gate\nWe met [at] the gate.\nHe said: "Stay [with] your group [at] all times."\n' >doubtful.qvbank
expect 0 out err -- "$program" bank --check doubtful.qvbank
grep -q '^doubtful.qvbank: 3 sentences, 0 lists, 4 preposition groups; ' out || fail "warned summary: $(cat out)"
[ "$(grep -v '^QStandardPaths' err)" = 'doubtful.qvbank:3:1: warning: the same sentence as on line 2 once the full stop is added: We met [at] the gate.
doubtful.qvbank:4:48: warning: the full stop added at the end doubles the punctuation: He said: "Stay [with] your group [at] all times.".' ] ||
    fail "warnings: $(cat err)"
# The built-in sentences give none.
expect 0 out err -- "$program" bank --check all.qvbank
! grep -q 'warning' err || fail "built-in warnings: $(cat err)"

# The topics of the built-in blanks: every topic's total first, its rules after it,
# and the totals add up to every blank and cover every sentence.
expect 0 out err -- "$program" bank --topics
head -1 out | grep -qE '^topic +rule +blanks +sentences +name$' || fail "topics header: $(head -1 out)"
grep -qE '^time +time-day +[0-9]+ +[0-9]+  days and dates$' out || fail "topics rule row: $(cat out)"
[ "$(awk '$2 == "all" { sum += $3 } END { print sum }' out)" -eq 483 ] || fail "topic totals: $(cat out)"
for topic in time place movement dependent phrase other; do
    grep -qE "^$topic +all +[1-9]" out || fail "topic $topic missing: $(cat out)"
done
# One line per blank, and each blank's rule name from the same data as the table.
expect 0 out err -- "$program" bank --topics --list
[ "$(wc -l <out)" -eq 483 ] || fail "listing lines: $(wc -l <out)"
[ "$(awk -F'\t' 'NF != 6' out | wc -l)" -eq 0 ] || fail "listing fields"
grep -qxF "$(printf '3\t1\ton\ttime\tdays and dates\t')" out || fail "listing row: $(sed -n 3p out)"
grep -qF "$(printf '\tnear\tplace\tbeside, near, in front or behind\tby,close to')" out ||
    fail "listing alternatives"
# An own bank: its rules, a topic without a rule, and a blank it says nothing of.
printf 'Quorvel sentence bank 1\nrule gate: place | gates | a gate | At stands before a gate.\nWe met [at#gate] the gate [in#time] May\nWe left [by|via] the back door\n' >own.qvbank
expect 0 out err -- "$program" bank --topics --list --bank own.qvbank
[ "$(cat out)" = "$(printf '1\t1\tat\tplace\tgates\t\n1\t2\tin\ttime\t\t\n2\t1\tby\t\t\tvia')" ] ||
    fail "own listing: $(cat out)"
expect 0 out err -- "$program" bank --topics --bank own.qvbank
grep -qE '^place +gate +1 +1  gates$' out && grep -qE '^- +all +1 +1$' out || fail "own table: $(cat out)"
expect 1 out err -- "$program" bank --topics --bank faulty.qvbank
grep -q "faulty.qvbank:3:8: " err || fail "faulty topics bank: $(cat err)"

# A failed export leaves the file in the way alone.
mkdir blocked
expect 1 out err -- "$program" bank --export blocked
grep -q '^quorvel: Unable to create file "blocked": ' err || fail "export error: $(cat err)"
[ -d blocked ] || fail "folder replaced"

for usage in "bank" "bank --export a --check b" "bank --check" "bank --check a extra" \
    "bank --topics --check a" "bank --list" "bank --check a --bank b" \
    "bank --bogus" "one.qvbank two.qvbank" "--bank one.qvbank two.qvbank" "--bogus"; do
    # shellcheck disable=SC2086
    expect 2 out err -- "$program" $usage
    verb=""
    [[ $usage == bank* ]] && verb="bank "
    grep -v '^QStandardPaths' err >told
    [ "$(wc -l <told)" -eq 2 ] && grep -q '^quorvel: ' told &&
        [ "$(sed -n 2p told)" = "Try 'quorvel ${verb}--help'." ] || fail "$usage: $(cat err)"
done
# Every verb words a stray argument alike.
for usage in "bank --check a extra" "bank extra"; do
    # shellcheck disable=SC2086
    expect 2 out err -- "$program" $usage
    grep -qxF 'quorvel: unexpected argument "extra"' err || fail "$usage: $(cat err)"
done
expect 2 out err -- "$program" --bank one.qvbank --bank two.qvbank
grep -qx 'quorvel: give one --bank' err || fail "second --bank: $(cat err)"
expect 0 out err -- "$program" bank --help
grep -q -- '--check <FILE>' out || fail "verb help"
head -1 out | grep -qxF 'Usage: quorvel bank (--check FILE | --export FILE | --topics [--list] [--bank FILE])' ||
    fail "usage: $(head -1 out)"
echo "bank verb: all checks passed"
