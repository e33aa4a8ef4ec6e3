#!/usr/bin/env bash
# Builds the Debian package and checks its name, control fields and files;
# then unpacks it into a scratch root and starts the program from there.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
arch=$(dpkg --print-architecture)
deb="$work/quorvel_1.0.0_${arch}.deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$work"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ]
[ "$(field Version)" = 1.0.0 ]
[ "$(field Architecture)" = "$arch" ]
[ "$(field Section)" = education ]
[ -n "$(field Maintainer)" ]
depends=$(field Depends)
# Computed by dpkg-shlibdeps from the binary, not listed by hand.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -q "$library (>= " <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
expected="./usr/bin/quorvel
./usr/share/applications/org.quorvel.Quorvel.desktop
./usr/share/icons/hicolor/256x256/apps/org.quorvel.Quorvel.png
./usr/share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg
./usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml
./usr/share/mime/packages/org.quorvel.Quorvel.xml"
[ "$files" = "$expected" ] || { echo "package files differ:"; echo "$files"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
"$here/../window_maps.sh" "$work/root/usr/bin/quorvel"
