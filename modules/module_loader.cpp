#include "modules/module_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace quorvel::modules {
namespace {

// The modules are installed beside the core library: on Linux in the
// program's private folder, on Windows beside the program. Read from the
// library itself, so that no application object is needed (the tests of
// the packages have none).
QString moduleFolder()
{
    static const QString folder = [] {
        const auto self = reinterpret_cast<const void*>(&moduleFolder);
#ifdef Q_OS_WIN
        HMODULE library = nullptr;
        GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCWSTR>(self), &library);
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(library, path, MAX_PATH);
        return QFileInfo(QString::fromWCharArray(path)).absolutePath();
#else
        Dl_info info{};
        dladdr(self, &info);
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
#endif
    }();
    return folder;
}

}  // namespace

Result<QObject*> loadModule(const char* module, const char* iid)
{
    const auto path = QDir(moduleFolder())
                          .filePath(QStringLiteral(QUORVEL_MODULE_FILE).arg(QLatin1String(module)));
    const auto file = QDir::toNativeSeparators(path);
    QString reason;
    // Qt's loader says of a missing file only that it was not found: the
    // system's words name it.
    if (QFile library(path); !library.open(QIODevice::ReadOnly)) {
        reason = file + QStringLiteral(": ") + library.errorString();
    } else if (QPluginLoader loader(path); auto* object = loader.instance()) {
        if (loader.metaData().value(QLatin1String("IID")).toString() == QLatin1String(iid))
            return object;
        reason = file + QStringLiteral(": not a module of ") + QLatin1String(iid);
    } else {
        reason = loader.errorString();
    }
    return missingPart(reason.toStdString());
}

}  // namespace quorvel::modules
