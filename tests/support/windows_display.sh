#!/usr/bin/env bash
# Runs a Windows test program under Wine on the Windows platform, which Wine
# draws on a virtual X display, rather than on Qt's offscreen one:
#   windows_display.sh WINE_RUN PROGRAM [ARGUMENT...]
# In a Wine prefix of its own: in the build's, beside the offscreen tests
# running at the same time, it did not finish within its time.
set -euo pipefail
. "$(dirname "$0")/virtual_display.sh"
export WINEPREFIX=$work/wine
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
run=$1 program=$2
shift 2
"$run" "$program" -platform windows "$@"
