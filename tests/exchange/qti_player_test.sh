#!/usr/bin/env bash
# Installs the pinned QTI player and browser driver (npm ci) when they are missing or older
# than the lockfile, then plays the QTI export in headless Chromium.
#   qti_player_test.sh QUORVEL_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in node npm chromium xmllint; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
    [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
exec node "$here/qti_player_test.mjs" "$1" "$here/quiz.qvbank"
