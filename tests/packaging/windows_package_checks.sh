# What the zip and both kinds of installation must hold, for the Windows
# installer's tests to source: fail, registry, check_package_folder.

fail() { echo "FAIL: $*"; exit 1; }

# The default value of a registry key, or the named one: KEY [NAME].
registry() {
    local query=(/ve)
    [ $# -gt 1 ] && query=(/v "$2")
    wine reg query "$1" "${query[@]}" 2>/dev/null | tr -d '\r' |
        awk -F'REG_SZ|REG_DWORD' 'NF > 1 {sub(/^ +/, "", $2); print $2}'
}

# FOLDER VERSION WHAT: the readme and the licences, quorvel.exe's version
# and manifest, and not one debug section in a program or DLL.
check_package_folder() {
    local folder=$1 version=$2 what=$3 entry file phrase
    for entry in "README.txt|Version $version." "COPYING.txt|The Quorvel developers" \
        "licenses/Qt.txt|The Qt Company" "licenses/Qt-Charts.txt|The Qt Company" \
        "licenses/Qt-translations.txt|The Qt Company" \
        "licenses/LGPL-3.txt|GNU LESSER GENERAL PUBLIC LICENSE" \
        "licenses/GPL-3.txt|GNU GENERAL PUBLIC LICENSE" \
        "licenses/SQLite.txt|May you do good and not evil" "licenses/zlib.txt|Jean-loup Gailly" \
        "licenses/libzip.txt|Dieter Baron" "licenses/MinGW-w64.txt|mingw-w64 project" \
        "licenses/flite.txt|Carnegie Mellon University" "licenses/LAME.txt|The LAME Project" \
        "licenses/LGPL-2.txt|GNU LIBRARY GENERAL PUBLIC LICENSE" \
        "licenses/winpthreads.txt|Permission is hereby granted" \
        "licenses/libstdc++-libgcc.txt|GCC RUNTIME LIBRARY EXCEPTION"; do
        file=${entry%%|*} phrase=${entry#*|}
        [ -f "$folder/$file" ] || fail "$what: no $file"
        grep -qF "$phrase" "$folder/$file" || fail "$what: $file lacks \"$phrase\""
    done
    [ "$(grep -c $'\r$' "$folder/README.txt")" -eq "$(wc -l <"$folder/README.txt")" ] ||
        fail "$what: README.txt has a line without CRLF"

    local resources
    resources=$(x86_64-w64-mingw32-windres -i "$folder/quorvel.exe" -O rc 2>&1 | grep -v '0x')
    for phrase in '"CompanyName", "The Quorvel developers"' '"ProductName", "Quorvel"' \
        "\"ProductVersion\", \"$version\"" "\"FileVersion\", \"$version\"" \
        '"FileDescription", "Quorvel, English prepositions drill"' \
        '"LegalCopyright", "Copyright 2026 The Quorvel developers"' \
        ">PerMonitorV2</dpiAwareness>" ">UTF-8</activeCodePage>" \
        '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}' '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}' \
        '{1f676c76-80e1-4239-95bb-83d0f6d0da78}' '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'; do
        grep -qF "$phrase" <<<"${resources//\"\"/\"}" || fail "$what: quorvel.exe's resources lack $phrase"
    done

    local count=0
    while read -r file; do
        count=$((count + 1))
        ! x86_64-w64-mingw32-objdump -h "$file" | grep -q ' \.debug_' ||
            fail "$what: debug sections in ${file#"$folder"/}"
    done < <(find "$folder" -iname '*.dll' -o -iname '*.exe')
    [ "$count" -ge 20 ] || fail "$what: only $count programs and DLLs"
    x86_64-w64-mingw32-objdump -h "$folder/quorvel.exe" | grep -q ' \.gnu_debuglink' ||
        fail "$what: quorvel.exe names no file of debug information"
}
