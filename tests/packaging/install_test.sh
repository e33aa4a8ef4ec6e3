#!/usr/bin/env bash
# Installs the build into a scratch prefix, validates the desktop files and
# starts the installed program.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expected=(bin/quorvel
          lib/$multiarch/quorvel/libquorvel_core.so
          lib/$multiarch/quorvel/libquorvel_print.so
          lib/$multiarch/quorvel/libquorvel_progress.so
          lib/$multiarch/quorvel/libquorvel_speech.so
          lib/$multiarch/quorvel/libquorvel_ui.so
          lib/$multiarch/quorvel/libquorvel_voice.so
          lib/$multiarch/quorvel/libquorvel_zip.so
          share/applications/org.quorvel.Quorvel.desktop
          share/doc/quorvel/README.md
          share/doc/quorvel/changelog.gz
          share/doc/quorvel/copyright
          share/doc/quorvel/docs/choosing.png
          share/doc/quorvel/docs/class-sheet.png
          share/doc/quorvel/docs/editor.png
          share/doc/quorvel/docs/languages.png
          share/doc/quorvel/docs/progress.png
          share/doc/quorvel/docs/screenshot.png
          share/doc/quorvel/docs/windows.png
          share/doc/quorvel/examples/at-the-airport.qvbank
          share/doc/quorvel/examples/travelling-by-train.qvbank
          share/icons/hicolor/256x256/apps/org.quorvel.Quorvel.png
          share/icons/hicolor/scalable/apps/org.quorvel.Quorvel.svg
          share/man/man1/quorvel.1.gz
          share/metainfo/org.quorvel.Quorvel.metainfo.xml
          share/mime/packages/org.quorvel.Quorvel.xml)
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$actual" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
    echo "installed files differ:"; echo "$actual"; exit 1
fi
desktop-file-validate "$prefix/share/applications/org.quorvel.Quorvel.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.quorvel.Quorvel.metainfo.xml"
grep -q '<release version="1.0.0"' "$prefix/share/metainfo/org.quorvel.Quorvel.metainfo.xml"

# The bank type: a file manager opens *.qvbank files, known by name or by
# their first line, with the program, which gets the file's path.
desktop=$prefix/share/applications/org.quorvel.Quorvel.desktop
grep -qx 'MimeType=application/x-quorvel-bank;' "$desktop"
grep -qx 'Exec=quorvel %f' "$desktop"
mime=$(mktemp -d)
trap 'rm -rf "$prefix" "$mime"' EXIT
cp -r "$prefix/share/mime" "$mime/"
update-mime-database "$mime/mime" >"$mime/log" 2>&1 || { cat "$mime/log"; exit 1; }
grep -qx 'application/x-quorvel-bank:\*\.qvbank' "$mime/mime/globs"
grep -q 'Quorvel sentence bank ' "$mime/mime/magic"
[ "$(cat "$mime/mime/subclasses")" = 'application/x-quorvel-bank text/plain' ]
grep -q '<comment>Quorvel sentence bank</comment>' "$mime/mime/application/x-quorvel-bank.xml"
"$here/../window_maps.sh" "$prefix/bin/quorvel"

# The installed program finds its zip module without a display, and names
# the module when it is gone.
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$mime" "$work"' EXIT
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
 "$prefix/bin/quorvel" export --format=qti "$work/Quiz.zip" >"$work/out" 2>&1) ||
    { echo "export with the module:"; cat "$work/out"; exit 1; }
unzip -tq "$work/Quiz.zip" >/dev/null
rm "$prefix/lib/$multiarch/quorvel/libquorvel_zip.so"
if (unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    "$prefix/bin/quorvel" export --format=qti "$work/Again.zip" >"$work/out" 2>&1); then
    echo "export without the module succeeded"; exit 1
fi
grep -qF "A part of Quorvel is missing: $prefix/lib/$multiarch/quorvel/libquorvel_zip.so: " "$work/out" ||
    { echo "export without the module said:"; cat "$work/out"; exit 1; }
[ ! -e "$work/Again.zip" ]
