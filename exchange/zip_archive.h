#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace quorvel::exchange {

struct ZipEntry {
    QString name;  // the path inside the archive, with '/' between folders
    QByteArray data;
};

// The bytes of a zip archive holding the entries in order, deflated, with fixed timestamps so that
// the same entries give the same bytes. Empty optional and a message in *error on failure.
// The writer is a module of its own (modules/zip_writer.h), loaded at the first call.
std::optional<QByteArray> zipArchive(const std::vector<ZipEntry>& entries, QString* error);

}  // namespace quorvel::exchange
