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

# Added by hand: the plugins Qt loads, which no binary links. Charts and
# Print Support and libzip come from the modules.
for package in qt6-qpa-plugins libqt6sql6-sqlite libqt6charts6 libqt6printsupport6 libzip4; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package: $depends"; exit 1; }
done
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-speech-flite-plugin" ]
# No maintainer script: the modules are no system library for ldconfig.
control=$(dpkg-deb -I "$deb" | awk '/^ +[0-9]+ bytes/ {print $5}' | sort | xargs)
[ "$control" = "control md5sums" ] || { echo "control files: $control"; exit 1; }
if command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$work/lintian" 2>&1 || true
    # Each warning that stays is in the README, with its reason.
    if grep -E '^E:' "$work/lintian" || grep -E '^W:' "$work/lintian" | grep -vF -f <(sed -n 's/^- `\(W: .*\)`.*/\1/p' "$here/../../README.md"); then
        echo "lintian:"; cat "$work/lintian"; exit 1
    fi
fi

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
files=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
expected="./usr/bin/quorvel
./usr/lib/$multiarch/quorvel/libquorvel_core.so
./usr/lib/$multiarch/quorvel/libquorvel_print.so
./usr/lib/$multiarch/quorvel/libquorvel_progress.so
./usr/lib/$multiarch/quorvel/libquorvel_speech.so
./usr/lib/$multiarch/quorvel/libquorvel_ui.so
./usr/lib/$multiarch/quorvel/libquorvel_voice.so
./usr/lib/$multiarch/quorvel/libquorvel_zip.so
./usr/share/applications/org.quorvel.Quorvel.desktop
./usr/share/doc/quorvel/README.md
./usr/share/doc/quorvel/changelog.gz
./usr/share/doc/quorvel/copyright
./usr/share/doc/quorvel/docs/choosing.png
./usr/share/doc/quorvel/docs/class-sheet.png
./usr/share/doc/quorvel/docs/editor.png
./usr/share/doc/quorvel/docs/languages.png
./usr/share/doc/quorvel/docs/progress.png
./usr/share/doc/quorvel/docs/screenshot.png
./usr/share/doc/quorvel/docs/windows.png
./usr/share/doc/quorvel/examples/at-the-airport.qvbank
./usr/share/doc/quorvel/examples/travelling-by-train.qvbank
./usr/share/icons/hicolor/256x256/apps/org.quorvel.Quorvel.png
./usr/share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg
./usr/share/man/man1/quorvel.1.gz
./usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml
./usr/share/mime/packages/org.quorvel.Quorvel.xml"
[ "$files" = "$expected" ] || { echo "package files differ:"; echo "$files"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
"$here/../window_maps.sh" "$work/root/usr/bin/quorvel"
