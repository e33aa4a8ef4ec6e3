#!/usr/bin/env bash
# Installs the pinned reader (npm ci) when it is missing or older than the lockfile, then reads
# the exported decks back with it and with Mnemosyne.
#   anki_readers_test.sh QUORVEL_BINARY
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in node npm; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
/usr/bin/python3 -c 'import mnemosyne.script' ||
    { echo "FAIL: Mnemosyne is not installed (Debian package mnemosyne)"; exit 1; }
if [ ! -f "$here/node_modules/.package-lock.json" ] ||
    [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
QUORVEL=$1 QUORVEL_ANKI_BANK="$here/awkward.qvbank" exec node --test "$here/anki_readers_test.mjs"
