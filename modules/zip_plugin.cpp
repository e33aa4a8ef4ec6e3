// The zip module: libzip, and the cryptography library it links, come at
// the first package written.
#include "modules/zip_writer.h"

#include <QObject>

#include <zip.h>

#include <memory>
#include <optional>

namespace quorvel::modules {
namespace {

using exchange::ZipEntry;

// 1 January 2000, 00:00, in MS-DOS form: a fixed time for every entry.
constexpr zip_uint16_t kDosTime = 0;
constexpr zip_uint16_t kDosDate = ((2000 - 1980) << 9) | (1 << 5) | 1;

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceFree>;

Failure failureOf(zip_error_t* zipError)
{
    return Failure(zip_error_strerror(zipError));
}

Result<void> addEntries(zip_t* archive, const std::vector<ZipEntry>& entries)
{
    for (const auto& entry : entries) {
        // The archive reads the data when it is closed; entries outlive that.
        zip_source_t* data =
            zip_source_buffer(archive, entry.data.constData(), entry.data.size(), 0);
        if (!data) return failureOf(zip_get_error(archive));
        const auto index = zip_file_add(archive, entry.name.toUtf8().constData(), data,
                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(data);
            return failureOf(zip_get_error(archive));
        }
        if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9) < 0 ||
            zip_file_set_dostime(archive, index, kDosTime, kDosDate, 0) < 0) {
            return failureOf(zip_get_error(archive));
        }
    }
    return {};
}

Result<QByteArray> bytesOf(zip_source_t* source)
{
    if (zip_source_open(source) < 0) return failureOf(zip_source_error(source));
    QByteArray bytes;
    char buffer[64 * 1024];
    zip_int64_t read = 0;
    while ((read = zip_source_read(source, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<qsizetype>(read));
    std::optional<Failure> failure;
    if (read < 0) failure = failureOf(zip_source_error(source));
    zip_source_close(source);
    if (failure) return *failure;
    return bytes;
}

Result<QByteArray> writeZip(const std::vector<ZipEntry>& entries)
{
    // libzip writes nothing at all for an archive without entries: the end record alone.
    if (entries.empty()) return QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0');
    zip_error_t zipError;
    zip_error_init(&zipError);
    SourceHandle memory(zip_source_buffer_create(nullptr, 0, 0, &zipError));
    if (!memory) {
        auto failure = failureOf(&zipError);
        zip_error_fini(&zipError);
        return failure;
    }
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &zipError);
    if (!archive) {
        auto failure = failureOf(&zipError);
        zip_error_fini(&zipError);
        return failure;
    }
    zip_error_fini(&zipError);
    // The archive frees its source on close; the bytes are read from it after.
    zip_source_keep(memory.get());
    if (auto added = addEntries(archive, entries); !added) {
        zip_discard(archive);
        return added.error();
    }
    if (zip_close(archive) < 0) {
        auto failure = failureOf(zip_get_error(archive));
        zip_discard(archive);
        return failure;
    }
    return bytesOf(memory.get());
}

}  // namespace

class ZipPlugin : public QObject, public ZipWriter {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_ZIP_WRITER_IID)
    Q_INTERFACES(quorvel::modules::ZipWriter)

public:
    Result<QByteArray> zipArchive(const std::vector<ZipEntry>& entries) const override
    {
        return writeZip(entries);
    }
};

}  // namespace quorvel::modules

#include "zip_plugin.moc"
