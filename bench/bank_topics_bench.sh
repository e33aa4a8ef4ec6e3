#!/usr/bin/env bash
# Times `quorvel bank --topics` as a teacher runs it, the whole process: the
# table, then the listing of every blank, of the built-in sentences. Prints
# the median and the slowest of RUNS runs (default 21) of each.
#   bench/bank_topics_bench.sh build/bin/quorvel [RUNS]
set -euo pipefail
program=$1
runs=${2:-21}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY
time_runs() {
    local label=$1
    shift
    local times=()
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$program" bank "$@" >/dev/null
        times+=($(( ($(date +%s%N) - start) / 1000000 )))
    done
    local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "bank $label: median ${sorted[$((runs / 2))]} ms, slowest ${sorted[$((runs - 1))]} ms" \
        "of $runs runs"
}
time_runs "--topics" --topics
time_runs "--topics --list" --topics --list
