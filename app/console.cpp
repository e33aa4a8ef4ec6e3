/*
 * Prepares the standard streams and collects the arguments, with one implementation for Windows
 * and a plain one for other systems. On Windows the streams are attached first and only then
 * switched to binary, since reopening a stream would undo its mode.
 */
#include "app/console.h"

#ifdef Q_OS_WIN
// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace quorvel::app {

#ifdef Q_OS_WIN

namespace {

// A window program has no standard streams of its own; started from a
// console, it borrows that console's.
void attachParentConsole()
{
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    // A redirected stream already has a valid handle and is left alone; each stream is judged
    // separately below.
    if (!missing(STD_OUTPUT_HANDLE) && !missing(STD_ERROR_HANDLE)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (missing(STD_OUTPUT_HANDLE) || _fileno(stdout) < 0) std::freopen("CONOUT$", "w", stdout);
    if (missing(STD_ERROR_HANDLE) || _fileno(stderr) < 0) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace

void prepareConsole()
{
    attachParentConsole();
    SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
}

QStringList commandLineArguments(int, char*[])
{
    QStringList arguments;
    int count = 0;
    // The parameters are ignored here; the system's own wide command line is split instead. Should
    // that fail, the list stays empty.
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        // The strings and the array share one allocation, so a single call frees both.
        LocalFree(wide);
    }
    return arguments;
}

#else

void prepareConsole() {}

QStringList commandLineArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

#endif

}  // namespace quorvel::app
