#!/usr/bin/env bash
# Times `quorvel sheet` as a teacher runs it, the whole process: 30 versions
# of 20 built-in sentences with compact keys, as a PDF, then the same shaped:
# 14 points, instructions and a school line. Prints the median and the
# slowest of RUNS runs (default 15) of each.
#   bench/sheet_command_bench.sh build/bin/quorvel [RUNS]
set -euo pipefail
program=$1
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY
# time LABEL OPTION...: the runs of one command line.
time_runs() {
    local label=$1
    shift
    local times=()
    for run in $(seq "$runs"); do
        start=$(date +%s%N)
        "$program" sheet --seed "$run" --versions 30 --count 20 --key compact --paper a4 \
            "$@" --force --pdf "$work/Class.pdf" >/dev/null
        times+=($(( ($(date +%s%N) - start) / 1000000 )))
    done
    local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "sheet, 30 versions of 20, compact keys$label: median ${sorted[$((runs / 2))]} ms," \
        "slowest ${sorted[$((runs - 1))]} ms of $runs runs"
}
time_runs ""
time_runs ", 14 pt, instructions, school" --font-size 14 \
    --instructions "Fill in the prepositions." --school "Hill School, class 4b"
