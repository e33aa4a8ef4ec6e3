#!/usr/bin/env bash
# Installs the build into a scratch prefix, validates the desktop files and
# starts the installed program.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(bin/quorvel
          share/applications/org.quorvel.Quorvel.desktop
          share/icons/hicolor/256x256/apps/org.quorvel.Quorvel.png
          share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg
          share/metainfo/org.quorvel.Quorvel.metainfo.xml)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
    echo "installed files differ:"; echo "$actual"; exit 1
fi
desktop-file-validate "$prefix/share/applications/org.quorvel.Quorvel.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.quorvel.Quorvel.metainfo.xml"
grep -q '<release version="1.0.0"' "$prefix/share/metainfo/org.quorvel.Quorvel.metainfo.xml"
"$here/../window_maps.sh" "$prefix/bin/quorvel"
