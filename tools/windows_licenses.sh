#!/usr/bin/env bash
# Writes Quorvel's licence (COPYING.txt) and the licences of the components
# the Windows package ships (licenses/) into a package folder, from Debian's
# copyright files of the very sources they were built from, with Windows'
# line ends.
#   tools/windows_licenses.sh FOLDER
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
out=$1
doc=/usr/share/doc
common=/usr/share/common-licenses
mkdir -p "$out/licenses"
crlf() { sed 's/\r*$/\r/'; }

crlf <"$here/packaging/copyright" >"$out/COPYING.txt"
{
    echo "Qt 6 (Qt Core, Gui, Widgets, Sql, Print Support, OpenGL and their plugins,"
    echo "with the libraries bundled into them), under the GNU LGPL version 3"
    echo "(LGPL-3.txt, which adds to GPL-3.txt). Debian's record of its copyrights:"
    echo
    cat "$doc/libqt6core6/copyright"
} | crlf >"$out/licenses/Qt.txt"
{
    echo "Qt Charts, under the GNU GPL version 3 (GPL-3.txt). Debian's record:"
    echo
    cat "$doc/libqt6charts6/copyright"
} | crlf >"$out/licenses/Qt-Charts.txt"
{
    echo "Qt's own translations (translations/qtbase_*.qm). Debian's record:"
    echo
    cat "$doc/qt6-translations-l10n/copyright"
} | crlf >"$out/licenses/Qt-translations.txt"
crlf <"$common/LGPL-3" >"$out/licenses/LGPL-3.txt"
crlf <"$common/GPL-3" >"$out/licenses/GPL-3.txt"
{
    echo "SQLite, built into the SQL driver (sqldrivers/qsqlite.dll), is in the"
    echo "public domain. In place of a legal notice, its authors' blessing, from"
    echo "its sources:"
    echo
    sed -n '4,9s/^\*\* \{0,1\}//p' /usr/include/sqlite3.h
    echo
    cat "$doc/libsqlite3-0/copyright"
} | crlf >"$out/licenses/SQLite.txt"
crlf <"$doc/zlib1g/copyright" >"$out/licenses/zlib.txt"
crlf <"$doc/libzip4/copyright" >"$out/licenses/libzip.txt"
{
    echo "flite and its US English voice slt, built into libquorvel_speech_parts.dll,"
    echo "which the speech and voice modules load. Debian's record:"
    echo
    cat "$doc/libflite1/copyright"
} | crlf >"$out/licenses/flite.txt"
{
    echo "LAME, built into libquorvel_speech_parts.dll, under the GNU LGPL"
    echo "version 2 or later (LGPL-2.txt). Debian's record:"
    echo
    cat "$doc/libmp3lame0/copyright"
} | crlf >"$out/licenses/LAME.txt"
crlf <"$common/LGPL-2" >"$out/licenses/LGPL-2.txt"
{
    echo "The MinGW-w64 runtime, linked into every program and DLL built with it."
    echo "Debian's record of its copyrights:"
    echo
    cat "$doc/mingw-w64-common/copyright"
} | crlf >"$out/licenses/MinGW-w64.txt"
{
    echo "winpthreads (libwinpthread-1.dll), part of MinGW-w64. From Debian's record:"
    echo
    # Its own paragraphs, then the text of the licence they name.
    awk -v RS= '/^Files: mingw-w64-libraries\/winpthreads\// {print; print ""}
                /^License: expat\n/ {print; print ""}' "$doc/mingw-w64-common/copyright"
} | crlf >"$out/licenses/winpthreads.txt"
{
    echo "libstdc++ (libstdc++-6.dll) and libgcc (libgcc_s_seh-1.dll), under the"
    echo "GNU GPL version 3 (GPL-3.txt) with the GCC Runtime Library Exception,"
    echo "version 3.1, whose text follows in Debian's record of GCC's copyrights:"
    echo
    cat "$doc/gcc-mingw-w64-base/copyright"
} | crlf >"$out/licenses/libstdc++-libgcc.txt"
