#!/usr/bin/env bash
# Builds Qt and the other libraries the program links for Windows (MinGW-w64)
# once, from Debian's own source packages of the versions the Linux build
# uses, into a cache outside the repository keyed by version and options.
#   tools/windows_cache.sh prefix    print the install prefixes: Qt, then the others
#   tools/windows_cache.sh present   succeed if both are built
#   tools/windows_cache.sh build     build what is missing
# QUORVEL_CACHE (default /var/cache/quorvel) is where it lives;
# QT_BUILD_JOBS (default 5) how many compilers run at once.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cache="${QUORVEL_CACHE:-/var/cache/quorvel}"
toolchain="$here/cmake/mingw64.cmake"
jobs="${QT_BUILD_JOBS:-5}"
qt_version=6.4.2

# What the program needs: Widgets, Gui, PrintSupport, Sql with SQLite, and
# Charts, built from Debian's qt6-charts source into the same prefix.
# OpenGL stays on: the Windows platform plugin of this Qt does not compile
# without it. Debian's source drops wintab.h, so no tablet events; and it
# drops the bundled SQLite, which comes from Debian's sqlite3 source instead.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
    -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF
    -DINPUT_opengl=desktop -DINPUT_sqlite=qt
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_sqlite=OFF
)
# The zip packages of the quiz exports, libzip on zlib; and the speech, flite
# with its US English voice slt (Listen and the decks' sound) and LAME (the
# decks' MP3 files).
lib_sources=(zlib libzip flite lame)
# flite and LAME are static, linked into the one DLL the speech and voice
# modules share; LAME's decoder stays: the tests read the MP3 files back.
lame_options=(--disable-shared --enable-static --disable-frontend --disable-gtktest --disable-nasm)
# libzip as a DLL, without the optional compressors and crypto the program
# never asks for.
libzip_options=(
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_OPENSSL=OFF
    -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_COMMONCRYPTO=OFF
    -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
)

key_of() { (printf '%s\n' "$@"; cat "$toolchain") | sed "s|$here|REPO|g" | sha256sum | cut -c1-12; }
qt_modules=(qt6-charts)
qt_key="$(key_of "$qt_version" "${qt_options[@]}" "${qt_modules[@]}")"
qt_prefix="$cache/qt-$qt_version-mingw64-$qt_key"
lib_key="$(key_of "${lib_sources[@]}" "${libzip_options[@]}" "${lame_options[@]}")"
lib_prefix="$cache/libs-mingw64-$lib_key"

# apt with a deb-src entry beside the machine's own source, in lists of its
# own, so the system's apt state stays as it is.
apt_sources() {
    local work=$1 list="$1/apt/sources.list"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
    if [ ! -s "$list" ]; then
        awk '/^Types:/{t=$0} /^URIs:/{u=$2} /^Suites:/{s=$2} /^Components:/{c=$2}
             /^Signed-By:/{k=$2} /^$/{if(u && t ~ /deb/) print "deb-src [signed-by=" k "] " u " " s " " c; u=""}
             END{if(u) print "deb-src [signed-by=" k "] " u " " s " " c}' \
            /etc/apt/sources.list.d/debian.sources 2>/dev/null | grep -v security > "$list" || true
        [ -s "$list" ] || echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]" \
            "http://deb.debian.org/debian bookworm main" > "$list"
    fi
    local apt=(-o Dir::Etc::sourcelist="$list" -o Dir::Etc::sourceparts=-
               -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
               -o APT::Sandbox::User=root)
    [ -n "$(ls "$work/apt/lists" | grep Sources || true)" ] || apt-get "${apt[@]}" update -qq
    shift
    (cd "$work" && apt-get "${apt[@]}" source --download-only "$@")
}

unpack() {  # work package directory
    [ -d "$1/$3" ] || (cd "$1" && dpkg-source -x --no-check "$2"_*.dsc "$3")
}

# Configures, builds and installs one CMake project: SOURCE BUILD OPTION...
cmake_install() {
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -G Ninja "$@"
    cmake --build "$build" --parallel "$jobs"
    cmake --install "$build"
}

# Succeeds, saying so, when the prefix holds a finished build: WHAT PREFIX
cached() {
    [ -f "$2/.complete" ] || return 1
    echo "$1 for Windows: $2 (cached)"
}

build_qt() {
    cached Qt "$qt_prefix" && return
    local work="$cache/work-$qt_version-$qt_key" start=$SECONDS
    mkdir -p "$work"
    [ -d "$work/qtbase" ] || apt_sources "$work" qt6-base sqlite3 "${qt_modules[@]}"
    unpack "$work" qt6-base qtbase
    unpack "$work" qt6-charts qtcharts
    unpack "$work" sqlite3 sqlite
    [ -f "$work/sqlite/sqlite3.c" ] || (cd "$work/sqlite" && ./configure -q && make -s sqlite3.c)
    mkdir -p "$work/qtbase/src/3rdparty/sqlite"
    cp "$work/sqlite/sqlite3.c" "$work/sqlite/sqlite3.h" "$work/qtbase/src/3rdparty/sqlite/"
    cmake_install "$work/qtbase" "$work/build" -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}"
    # A module builds against the installed Qt, through its own toolchain.
    cmake_install "$work/qtcharts" "$work/build-charts" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF
    touch "$qt_prefix/.complete"
    echo "Qt for Windows: built in $((SECONDS - start)) s into $qt_prefix"
}

# flite and LAME, autotools both: WORK. Neither needs a sound device here
# (flite only writes waves), nor LAME its program or assembly.
build_speech() {
    local work=$1 host=x86_64-w64-mingw32
    local tools=(CC="$host-gcc-posix" AR="$host-ar" RANLIB="$host-ranlib")
    # flite's Debian changes (packaging and shared libraries only) are
    # missing from this machine's mirror: Debian's original tarball, checked
    # against the source's .dsc, is what is built.
    if [ ! -d "$work/flite" ]; then
        (cd "$work" && grep -A3 '^Checksums-Sha256:' flite_*.dsc | grep 'orig.tar' |
            awk '{print $1 "  " $3}' | sha256sum -c --quiet)
        mkdir "$work/flite"
        tar xzf "$work"/flite_*.orig.tar.gz -C "$work/flite" --strip-components=1
        # Its Windows branches inline in MSVC's way, which leaves GCC's C
        # without the functions' bodies; MinGW takes the other branch.
        (cd "$work/flite" && sed -i '/^ *#ifdef _WIN32$/{N;/__inline\|c99_snprintf/s/#ifdef _WIN32/#if defined(_WIN32) \&\& !defined(__MINGW32__)/}' \
            include/cst_file.h include/cst_tokenstream.h src/utils/cst_tokenstream.c src/utils/cst_val.c)
    fi
    unpack "$work" lame lame
    if [ ! -f "$lib_prefix/lib/libflite.a" ]; then
        # Its configure names a 32-bit MinGW of its own; make is told ours.
        local flite_make=("${tools[@]}" CFLAGS="-O2 -DCST_NO_SOCKETS -DUNDER_WINDOWS -DWIN32")
        (cd "$work/flite" && ./configure -q --host="$host" --prefix="$lib_prefix" \
            --disable-shared --with-audio=none &&
            make -j"$jobs" "${flite_make[@]}")
        # Its install names the programs without .exe; the headers and the
        # libraries of the voice slt are all that is needed.
        mkdir -p "$lib_prefix/include/flite" "$lib_prefix/lib"
        cp "$work"/flite/include/*.h "$lib_prefix/include/flite/"
        local lib
        for lib in flite flite_usenglish flite_cmulex flite_cmu_us_slt; do
            cp "$work/flite/build/x86_64-mingw32/lib/lib$lib.a" "$lib_prefix/lib/"
        done
    fi
    if [ ! -f "$lib_prefix/lib/libmp3lame.a" ]; then
        (cd "$work/lame" && ./configure -q --host="$host" --prefix="$lib_prefix" \
            "${lame_options[@]}" "${tools[@]}" &&
            make -j"$jobs" && make install)
    fi
}

build_libs() {
    cached Libraries "$lib_prefix" && return
    local work="$cache/work-libs-$lib_key" start=$SECONDS
    mkdir -p "$work"
    [ -n "$(ls "$work"/lame_*.dsc 2>/dev/null)" ] || apt_sources "$work" zlib libzip lame
    [ -n "$(ls "$work"/flite_*.orig.tar.gz 2>/dev/null)" ] || apt_sources "$work" flite || true
    unpack "$work" zlib zlib
    unpack "$work" libzip libzip
    # Debian's zlib source leaves out win32/, whose version resource the
    # MinGW build names; one with a single string serves.
    mkdir -p "$work/zlib/win32"
    printf 'STRINGTABLE\nBEGIN\n  1 "zlib"\nEND\n' > "$work/zlib/win32/zlib1.rc"
    local common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain"
                  -DCMAKE_INSTALL_PREFIX="$lib_prefix")
    cmake_install "$work/zlib" "$work/build-zlib" "${common[@]}"
    cmake_install "$work/libzip" "$work/build-libzip" "${common[@]}" "${libzip_options[@]}" \
        -DZLIB_INCLUDE_DIR="$lib_prefix/include" -DZLIB_LIBRARY="$lib_prefix/lib/libzlib.dll.a"
    build_speech "$work"
    touch "$lib_prefix/.complete"
    echo "Libraries for Windows: built in $((SECONDS - start)) s into $lib_prefix"
}

case "${1:-}" in
prefix) echo "$qt_prefix"; echo "$lib_prefix" ;;
present) [ -f "$qt_prefix/.complete" ] && [ -f "$lib_prefix/.complete" ] ;;
build) build_libs; build_qt ;;
*) echo "usage: $0 prefix|present|build" >&2; exit 2 ;;
esac
