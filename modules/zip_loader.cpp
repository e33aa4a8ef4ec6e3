// The packages' zip writer is the zip module's, loaded at the first package.
#include "exchange/zip_archive.h"
#include "modules/module_loader.h"
#include "modules/zip_writer.h"

namespace quorvel::exchange {

std::optional<QByteArray> zipArchive(const std::vector<ZipEntry>& entries, QString* error)
{
    const auto* writer = modules::loadModule<modules::ZipWriter>(error);
    if (!writer) return std::nullopt;
    return writer->zipArchive(entries, error);
}

}  // namespace quorvel::exchange
