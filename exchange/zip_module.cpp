/*
 * Exports zipArchive under an unmangled C name, which a loader can look up at run time.
 */
#include "exchange/zip_module.h"

extern "C" Q_DECL_EXPORT bool quorvelZipArchive(
    const std::vector<quorvel::exchange::ZipEntry>& entries, QByteArray* bytes, QString* error)
{
    auto archive = quorvel::exchange::zipArchive(entries, error);
    // On failure *bytes stays as the caller left it.
    if (!archive) return false;
    *bytes = std::move(*archive);
    return true;
}
