#include "exercise/file_batch.h"

#include "drill/typed_text.h"

#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <stdexcept>

namespace quorvel::exercise {
namespace {

[[noreturn]] void failToCreate(const std::string& path, const std::string& reason)
{
    throw WriteError(drill::withVisibleNuls(path), reason);
}

// The bytes sit in a temporary file until commit; flushing here lets a full
// disk fail before any target is replaced.
std::unique_ptr<QSaveFile> writeTemporary(const FileContent& content)
{
    // The system would cut the name at a NUL and write to another file.
    if (content.path.find('\0') != std::string::npos) {
        failToCreate(content.path, kUnwritableName);
    }
    auto file = std::make_unique<QSaveFile>(QString::fromStdString(content.path));
    const auto size = static_cast<qint64>(content.bytes.size());
    const bool written = file->open(QIODevice::WriteOnly) &&
                         file->write(content.bytes.data(), size) == size && file->flush();
    if (!written) failToCreate(content.path, file->errorString().toStdString());
    return file;
}

}  // namespace

WriteError::WriteError(std::string path, std::string reason)
    : std::runtime_error("Unable to create file \"" + path + "\": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason))
{
}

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

void writeAllOrNone(const std::vector<FileContent>& files)
{
    // A file not committed removes its temporary file when it goes.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    pending.reserve(files.size());
    for (const auto& content : files)
        pending.push_back(writeTemporary(content));
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]->commit()) {
            failToCreate(files[i].path, pending[i]->errorString().toStdString());
        }
    }
}

void writeFile(const std::string& path, const std::string& bytes)
{
    writeAllOrNone({{path, bytes}});
}

}  // namespace quorvel::exercise
