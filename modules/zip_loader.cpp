// The packages' zip writer is the zip module's, loaded at the first package.
#include "exchange/zip_archive.h"
#include "modules/module_loader.h"
#include "modules/zip_writer.h"

namespace quorvel::exchange {

Result<QByteArray> zipArchive(const std::vector<ZipEntry>& entries)
{
    const auto writer = modules::loadModule<modules::ZipWriter>();
    if (!writer) return writer.error();
    return (*writer)->zipArchive(entries);
}

}  // namespace quorvel::exchange
