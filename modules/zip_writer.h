#pragma once

#include "exchange/zip_archive.h"

#include <QtPlugin>

namespace quorvel::modules {

// The zip module, with libzip and the cryptography library it links: the
// writer behind exchange::zipArchive.
class ZipWriter {
public:
    static constexpr const char* kModule = "quorvel_zip";

    virtual ~ZipWriter() = default;
    virtual Result<QByteArray> zipArchive(const std::vector<exchange::ZipEntry>& entries) const = 0;
};

}  // namespace quorvel::modules

#define QUORVEL_ZIP_WRITER_IID "org.quorvel.Quorvel.ZipWriter/1"
Q_DECLARE_INTERFACE(quorvel::modules::ZipWriter, QUORVEL_ZIP_WRITER_IID)
