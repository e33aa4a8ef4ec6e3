#!/usr/bin/env bash
# The Windows package's start under Wine against the bare Qt window built the
# same way, side by side, each started RUNS times in turn (default 5) on the
# offscreen platform: both from one copy of the package's folder, with its
# stripped DLLs beside them, the bare window stripped as the program is. No
# probe can be preloaded into a Windows program, so each start is measured
# until the process idles: its CPU time until it has used none for a second,
# and its peak memory then.
#   bench/wine_start_bench.sh [RUNS]      after ./build.sh windows
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
run=build-windows/wine-run
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
# A Wine prefix of its own: a learner's first start, no test's settings.
export WINEPREFIX=$work/wine
"$run" cmd /c exit
ticks=$(getconf CLK_TCK)
cp -r build-windows/stage/Quorvel "$work/package"
x86_64-w64-mingw32-strip --strip-unneeded -o "$work/package/bare_window.exe" \
    build-windows/bench/bare_window.exe

# CPU milliseconds and peak KiB of one start of the Windows program $1.
measure() {
    "$run" "$1" >/dev/null 2>&1 &
    local pid=$! spent=-1 now idle=0
    # Wine's loader becomes the Windows process under the same id.
    while [ "$idle" -lt 10 ]; do
        sleep 0.1
        now=$(awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null) || break
        if [ "$now" = "$spent" ]; then idle=$((idle + 1)); else idle=0 spent=$now; fi
    done
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((spent * 1000 / ticks)) $peak"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

: >"$work/bare"
: >"$work/quorvel"
for _ in $(seq "$runs"); do
    measure "$work/package/bare_window.exe" >>"$work/bare"
    measure "$work/package/quorvel.exe" >>"$work/quorvel"
done
for name in bare quorvel; do
    echo "$name: CPU $(cut -d' ' -f1 "$work/$name" | median) ms," \
        "peak $(cut -d' ' -f2 "$work/$name" | median) KiB (medians of $runs;" \
        "CPU $(cut -d' ' -f1 "$work/$name" | sort -n | tr '\n' ' ')ms)"
done
