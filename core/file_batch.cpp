#include "core/file_batch.h"

#include "core/failure_text.h"

#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace quorvel {
namespace {

Failure failToCreate(const std::string& path, std::string reason)
{
    return Failure(std::move(reason), withVisibleNuls(path));
}

// The bytes sit in a temporary file until commit; flushing here lets a full
// disk fail before any target is replaced.
Result<std::unique_ptr<QSaveFile>> writeTemporary(const FileContent& content)
{
    // The system would cut the name at a NUL and write to another file.
    if (content.path.find('\0') != std::string::npos) {
        return failToCreate(content.path, kUnwritableName);
    }
    auto file = std::make_unique<QSaveFile>(QString::fromStdString(content.path));
    const auto size = static_cast<qint64>(content.bytes.size());
    const bool written = file->open(QIODevice::WriteOnly) &&
                         file->write(content.bytes.data(), size) == size && file->flush();
    if (!written) return failToCreate(content.path, file->errorString().toStdString());
    return file;
}

}  // namespace

std::vector<std::string> existingFiles(const std::vector<std::string>& paths)
{
    std::vector<std::string> existing;
    for (const auto& path : paths) {
        // A folder in the way is no file to replace; writing reports it.
        const QFileInfo target(QString::fromStdString(path));
        if (target.exists() && !target.isDir()) existing.push_back(path);
    }
    return existing;
}

Result<void> writeAllOrNone(const std::vector<FileContent>& files)
{
    // A file not committed removes its temporary file when it goes.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    pending.reserve(files.size());
    for (const auto& content : files) {
        auto file = writeTemporary(content);
        if (!file) return file.error();
        pending.push_back(std::move(*file));
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]->commit()) {
            return failToCreate(files[i].path, pending[i]->errorString().toStdString());
        }
    }
    return {};
}

Result<void> writeFile(const std::string& path, const std::string& bytes)
{
    return writeAllOrNone({{path, bytes}});
}

}  // namespace quorvel
