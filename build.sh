#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Quorvel and runs it or its tests.
#   ./build.sh run    build and start the program
#   ./build.sh test   build and run every test; the Windows build's too when
#                     Qt for Windows is in the cache
#   ./build.sh windows  build Qt for Windows once into the cache, then Quorvel
#                     for Windows, its zip and its installer in build-windows/
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgtest-dev
          libbenchmark-dev fonts-dejavu-core xvfb xauth x11-utils clang libclang-rt-14-dev
          desktop-file-utils appstream dpkg-dev file libqt6sql6-sqlite qt6-charts-dev
          qt6-speech-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n poppler-utils
          shared-mime-info sqlite3 libzip-dev flite1-dev libmp3lame-dev libxml2-utils chromium
          man-db lintian debootstrap mnemosyne)
# qt6-speech-dev's CMake files ask for Qt Quick's (qt6-declarative-dev).
# The QTI player's and the Anki readers' tests run under Node; a machine that has none gets Debian's.
command -v npm >/dev/null || packages+=(nodejs npm)
# The Windows build: the cross compiler, Wine to test with, NSIS for the
# installer, Tcl for SQLite's amalgamation in Qt's sources, xdotool to answer
# the uninstaller in its test.
windows_packages=(g++-mingw-w64-x86-64-posix mingw-w64 wine wine64 nsis tcl dpkg-dev xdotool)

install_missing() {
    local missing=() package
    for package in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() {
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

windows_build() {
    local prefixes
    mapfile -t prefixes < <(tools/windows_cache.sh prefix)
    # A build against another Qt for Windows (other options, another cache
    # folder) starts afresh: CMake would keep finding the old one.
    if [ -f build-windows/CMakeCache.txt ] &&
        ! grep -qxF "QUORVEL_WINDOWS_QT:PATH=${prefixes[0]}" build-windows/CMakeCache.txt; then
        rm -rf build-windows
    fi
    [ -f build-windows/build.ninja ] ||
        cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw64.cmake" \
            -DQUORVEL_WINDOWS_QT="${prefixes[0]}" -DQUORVEL_WINDOWS_LIBS="${prefixes[1]}"
    cmake --build build-windows --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    cmake --build build-windows --target windows_packages
}

# The Windows build's tests under Wine, when Qt for Windows is in the cache;
# building that cache takes far longer than a test run may, so it is never
# built here.
windows_tests() {
    if ! tools/windows_cache.sh present; then
        echo "Windows tests LEFT OUT: no Qt for Windows in ${QUORVEL_CACHE:-/var/cache/quorvel}" \
            "(./build.sh windows builds it)"
        return
    fi
    install_missing "${windows_packages[@]}"
    windows_build
    # The first start makes the build's Wine prefix, before tests race for it.
    build-windows/wine-run cmd /c exit
    # At one job a core, a Wine start now and then failed without a word;
    # four at a time have run the suite cleanly.
    CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-4}" run_tests build-windows
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
}

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer;
# any finding aborts the test that made it.
sanitized_tests() {
    [ -f build-asan/build.ninja ] ||
        cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DQUORVEL_SANITIZE=ON -DQUORVEL_BENCHMARKS=OFF
    cmake --build build-asan --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        run_tests build-asan
}

# Each fuzzer runs from its committed corpus for a bounded time; a crash or
# a broken check fails the run and leaves the input in build-fuzz/.
fuzz() {
    [ -f build-fuzz/build.ninja ] ||
        cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++
    cmake --build build-fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
    local name pids=() names=() failed=0 i
    for name in question_count sheet_names generator correction bank_parser history_csv anki_text \
        moodle_xml; do
        local work=build-fuzz/run-$name
        rm -rf "$work" && mkdir -p "$work/corpus"
        cp fuzz/corpus/$name/* "$work/corpus/"
        (cd "$work" && ../${name}_fuzz -max_total_time="${FUZZ_SECONDS:-20}" \
            -print_final_stats=1 corpus >log 2>&1) &
        pids+=($!) names+=("$name")
    done
    for i in "${!pids[@]}"; do
        if wait "${pids[$i]}"; then
            echo "fuzz ${names[$i]}: $(grep -o 'number_of_executed_units: [0-9]*' \
                build-fuzz/run-${names[$i]}/log | cut -d' ' -f2) inputs, no finding"
        else
            failed=$((failed + 1))
            echo "fuzz ${names[$i]}: FINDING"; tail -30 build-fuzz/run-${names[$i]}/log
        fi
    done
    echo "fuzz: $((${#pids[@]} - failed)) passed, $failed failed"
    [ "$failed" -eq 0 ]
}

case "${1:-}" in
run)
    install_missing
    build
    exec build/bin/quorvel
    ;;
test)
    install_missing
    build
    run_tests build
    sanitized_tests
    fuzz
    windows_tests
    ;;
windows)
    install_missing "${windows_packages[@]}"
    QT_BUILD_JOBS="${QT_BUILD_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" tools/windows_cache.sh build
    windows_build
    ;;
*)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac
