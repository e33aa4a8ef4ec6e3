// zipArchive for a program that loads its modules: the writer and libzip,
// with the cryptography library libzip links, come at the first package, so
// that no start loads them.
#include "exchange/zip_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace quorvel::exchange {

std::optional<QByteArray> zipArchive(const std::vector<ZipEntry>& entries, QString* error)
{
    // Stays loaded: loading it once is all the cost.
    QLibrary module(QDir(QCoreApplication::applicationDirPath())
                        .filePath(QStringLiteral(QUORVEL_MODULE_FOLDER "/libquorvel_zip")));
    const auto write =
        reinterpret_cast<decltype(quorvelZipArchive)*>(module.resolve("quorvelZipArchive"));
    if (!write) {
        if (error)
            *error = QStringLiteral("A part of Quorvel is missing: %1").arg(module.errorString());
        return std::nullopt;
    }
    QByteArray bytes;
    if (!write(entries, &bytes, error)) return std::nullopt;
    return bytes;
}

}  // namespace quorvel::exchange
