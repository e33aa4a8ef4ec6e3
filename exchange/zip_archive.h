#pragma once

#include "core/result.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quorvel::exchange {

struct ZipEntry {
    QString name;  // the path inside the archive, with '/' between folders
    QByteArray data;
};

// The bytes of a zip archive holding the entries in order, deflated, with fixed timestamps so that
// the same entries give the same bytes.
// The writer is a module of its own (modules/zip_writer.h), loaded at the first call.
Result<QByteArray> zipArchive(const std::vector<ZipEntry>& entries);

}  // namespace quorvel::exchange
