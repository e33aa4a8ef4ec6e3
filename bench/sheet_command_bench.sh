#!/usr/bin/env bash
# Times `quorvel sheet` as a teacher runs it, the whole process: 30 versions
# of 20 built-in sentences with compact keys, as a PDF. Prints the median and
# the slowest of RUNS runs (default 15).
#   bench/sheet_command_bench.sh build/bin/quorvel [RUNS]
set -euo pipefail
program=$1
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY
times=()
for run in $(seq "$runs"); do
    start=$(date +%s%N)
    "$program" sheet --seed "$run" --versions 30 --count 20 --key compact --paper a4 \
        --force --pdf "$work/Class.pdf" >/dev/null
    times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "sheet, 30 versions of 20, compact keys: median ${sorted[$((runs / 2))]} ms," \
    "slowest ${sorted[$((runs - 1))]} ms of $runs runs"
