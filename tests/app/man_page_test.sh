#!/usr/bin/env bash
# The manual page names every command and option that the program's --help
# lists, and nothing else; it renders without a warning.
set -euo pipefail
program=$1
page=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

fail() { echo "FAIL: $*"; exit 1; }

# The options of one --help text, one a line, sorted: the names in the column
# before the descriptions of its Options section.
help_options() {
    awk '/^Options:/ {on = 1; next} /^[^ ]/ {on = 0}
         on && /^  -/ {sub(/^  /, ""); sub(/  .*/, ""); print}' |
        grep -oE -- '--?[A-Za-z][A-Za-z-]*' | sort -u
}
# The options of one part of the page: the names that open its .TP items.
page_options() {
    awk -v start="$1" -v stop="$2" '$0 == start {on = 1; next} on && $0 ~ stop {on = 0}
         on && previous == ".TP" {print} {previous = $0}' "$page" |
        sed 's/\\-/-/g' | grep -oE -- '(^|[ "])--?[A-Za-z][A-Za-z-]*' | tr -d ' "' | sort -u
}

commands=$("$program" --help | awk '/^Commands/ {on = 1; next} /^$/ {on = 0} on {print $1}' | sort)
[ -n "$commands" ] || fail "--help lists no command"
page_commands=$(sed -n 's/^\.SS "quorvel \([a-z]*\)"$/\1/p' "$page" | sort)
[ "$commands" = "$page_commands" ] ||
    fail "commands of --help: $(echo $commands); of the page: $(echo $page_commands)"

diff <("$program" --help | help_options) <(page_options ".SH OPTIONS" "^\\.SH") ||
    fail "the window's options differ (< --help, > page)"

# Options every command shares are named once, before the first command.
shared=$(printf '%s\n' -h --help --help-all -v --version | sort)
for command in $commands; do
    options=$("$program" "$command" --help | help_options)
    [ "$(comm -12 <(echo "$options") <(echo "$shared"))" = "$shared" ] ||
        fail "$command lacks one of the shared options"
    diff <(comm -23 <(echo "$options") <(echo "$shared")) \
        <(page_options ".SS \"quorvel $command\"" "^\\.S[SH]") ||
        fail "the options of $command differ (< --help, > page)"
done
grep -q '^\.SH COMMANDS' "$page" && sed -n '/^\.SH COMMANDS/,/^\.SS/p' "$page" | grep -q 'help\\-all' ||
    fail "the page does not name the shared options"

for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS "EXIT STATUS" ENVIRONMENT FILES; do
    grep -qx "\.SH \"\?$section\"\?" "$page" || fail "no section $section"
done
warnings=$(groff -ww -z -man "$page" 2>&1)
[ -z "$warnings" ] || fail "groff: $warnings"
lexgrog "$page" >/dev/null || fail "lexgrog cannot read the NAME line"
echo "the manual page holds $(echo $commands | wc -w) commands and their options"
