#!/usr/bin/env bash
# Packs the Windows build into build-windows/: quorvel-VERSION-windows-x64.zip
# and the installer quorvel-VERSION-setup.exe. The DLLs are the ones the
# program and its Qt plugins really import, read from their import tables,
# found in the DLL folders given; Windows' own are left out. The program's
# own DLLs (its core and window libraries, and its modules, which it loads
# at their first use from the core's folder) go beside quorvel.exe.
#   tools/windows_package.sh BUILD-DIR VERSION QT-PREFIX DLL-FOLDER...
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build=$1 version=$2 qt=$3
shift 3
dll_dirs=("$@")
objdump=x86_64-w64-mingw32-objdump
# Windows' own DLLs, as Wine provides them.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
stage="$build/stage/Quorvel"
rm -rf "$build/stage"
mkdir -p "$stage"

# The plugins Qt loads by name: the window and offscreen platforms, the
# record's SQLite driver, the native style, and printing.
plugins=(platforms/qwindows.dll platforms/qoffscreen.dll sqldrivers/qsqlite.dll
         styles/qwindowsvistastyle.dll)
cp "$build/bin/quorvel.exe" "$stage/"
queue=("$stage/quorvel.exe")
for plugin in "${plugins[@]}"; do
    mkdir -p "$stage/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$stage/$plugin"
    queue+=("$stage/$plugin")
done
# The modules: no import table names them.
# The speech and voice modules: flite and LAME come in the DLL they import.
for module in libquorvel_progress.dll libquorvel_print.dll libquorvel_zip.dll \
    libquorvel_speech.dll libquorvel_voice.dll; do
    cp "$build/bin/$module" "$stage/"
    queue+=("$stage/$module")
done

declare -A seen=()
system=()
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r name; do
        key=${name,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        found=""
        for dir in "${dll_dirs[@]}"; do
            found=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
            [ -n "$found" ] && break
        done
        if [ -n "$found" ]; then
            cp "$found" "$stage/"
            queue+=("$stage/$(basename "$found")")
        elif [ -e "$system_dlls/$key" ] || [[ $key == api-ms-win-* ]]; then
            system+=("$name")
        else
            echo "windows_package: $(basename "$file") imports $name, found nowhere" >&2
            exit 1
        fi
    done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done

mkdir -p "$stage/examples"
cp "$here"/examples/*.qvbank "$stage/examples/"
cp "$here/desktop/org.quorvel.Quorvel.ico" "$stage/quorvel.ico"
# Qt's own texts (the buttons of messages and dialogs) in every interface
# language: Debian's translations of this Qt, the same files on every
# platform. qt.conf tells Qt where they are beside the program.
mkdir -p "$stage/translations"
for ts in "$here"/translations/quorvel_*.ts; do
    code=${ts##*/quorvel_}
    cp "/usr/share/qt6/translations/qtbase_${code%.ts}.qm" "$stage/translations/"
done
printf '[Paths]\r\nTranslations = translations\r\n' >"$stage/qt.conf"

# Shipped without debug sections. The program's own debug information stays
# in the build folder (debug/, named by each file's debug link), where a
# crash report's addresses are looked up.
strip=x86_64-w64-mingw32-strip objcopy=x86_64-w64-mingw32-objcopy
mkdir -p "$build/debug"
while read -r file; do
    name=${file##*/}
    if [[ $name == quorvel.exe || $name == libquorvel_*.dll ]]; then
        "$objcopy" --only-keep-debug "$file" "$build/debug/$name.debug"
        "$strip" --strip-unneeded "$file"
        "$objcopy" --add-gnu-debuglink="$build/debug/$name.debug" "$file"
    else
        "$strip" --strip-unneeded "$file"
    fi
done < <(find "$stage" -name '*.dll' -o -name '*.exe')

# What a user or a school's IT looks for beside the program: a readme, the
# licence, and the licences of the components shipped with it.
sed "s/@VERSION@/$version/; s/\r*\$/\r/" "$here/packaging/windows/README.txt" >"$stage/README.txt"
"$here/tools/windows_licenses.sh" "$stage"
# The installer's licence page: Quorvel's, then every component's in full.
# The mark tells the installer the text is UTF-8.
license="$build/stage/license_page.txt"
{
    printf '\xef\xbb\xbf'
    cat "$stage/COPYING.txt"
    for file in "$stage"/licenses/*.txt; do
        printf '\r\n\r\n==== %s ====\r\n\r\n' "licenses\\${file##*/}"
        cat "$file"
    done
} >"$license"
echo "Windows' own DLLs imported: ${system[*]}"
echo "Shipped DLLs: $(cd "$stage" && find . -name '*.dll' | sort | tr '\n' ' ')"

zip="$build/quorvel-$version-windows-x64.zip"
rm -f "$zip"
(cd "$build/stage" && find Quorvel -type f | LC_ALL=C sort > files.txt &&
    cmake -E tar cf "$zip" --format=zip --mtime=2000-01-01 --files-from=files.txt)

# The installer lists its files, and the uninstaller removes exactly those.
{
    (cd "$stage" && find . -type d | LC_ALL=C sort) | while read -r dir; do
        windir=${dir#.}
        windir=${windir//\//\\}
        echo "SetOutPath \"\$INSTDIR$windir\""
        (cd "$stage/$dir" && find . -maxdepth 1 -type f | LC_ALL=C sort) | while read -r file; do
            echo "File \"$stage/$dir/${file#./}\""
        done
    done
} > "$build/stage/install_files.nsh"
{
    (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
        winfile=${file#.}
        echo "Delete \"\$INSTDIR${winfile//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
        windir=${dir#.}
        echo "RMDir \"\$INSTDIR${windir//\//\\}\""
    done
} > "$build/stage/uninstall_files.nsh"
setup="$build/quorvel-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$build/stage" -DOUTFILE="$setup" \
    -DICON="$here/desktop/org.quorvel.Quorvel.ico" -DLICENSE="$license" \
    "$here/packaging/windows/quorvel.nsi"
ls -l "$zip" "$setup"
