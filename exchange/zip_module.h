#pragma once

#include "exchange/zip_archive.h"

// The zip writer as a module loaded at the first package: zipArchive's
// result in *bytes, true on success.
extern "C" bool quorvelZipArchive(const std::vector<quorvel::exchange::ZipEntry>& entries,
                                  QByteArray* bytes, QString* error);
