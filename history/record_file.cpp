#include "history/record_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace quorvel::history {
namespace {

constexpr qint64 kHeaderSize = 100;

// The quint8 cast keeps bytes from 0x80 up from sign-extending into the higher bits; 0x10 0x00
// gives 4096.
quint32 bigEndian(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

}  // namespace

QString defaultRecordPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/history.sqlite");
}

std::optional<QString> damageOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    if (info.isDir()) return QCoreApplication::translate("history", "it is a folder");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;  // a matter of rights, not damage
    if (file.size() == 0) return std::nullopt;
    const auto header = file.read(kHeaderSize);
    if (header.size() < kHeaderSize || !header.startsWith(QByteArrayLiteral("SQLite format 3\0"))) {
        return QCoreApplication::translate("history", "it is not an SQLite database");
    }
    // The page count in the header is valid while its change counter matches.
    // With pages in the write-ahead journal, another window may be copying
    // them back just now: the header is written before the file has grown.
    qint64 pageSize = bigEndian(header, 16, 2);
    if (pageSize == 1) pageSize = 65536;
    const auto pages = bigEndian(header, 28, 4);
    const bool countValid = bigEndian(header, 24, 4) == bigEndian(header, 92, 4);
    const bool journalled = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
    if (countValid && !journalled && pages > 0 && file.size() < pageSize * pages) {
        return QCoreApplication::translate("history", "the file is cut short");
    }
    return std::nullopt;
}

std::optional<QString> setAside(const QString& path)
{
    const QString stem =
        path + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    // The database moves first: if that fails, its journals are still beside it under their
    // matching names.
    if (!QDir().rename(path, aside)) return std::nullopt;
    // A journal left beside a fresh file would be replayed into it.
    for (const auto* suffix : {"-wal", "-shm"}) {
        const QString journal = path + QLatin1String(suffix);
        if (QFileInfo::exists(journal)) QDir().rename(journal, aside + QLatin1String(suffix));
    }
    return aside;
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino)};
#else
    if (!QFileInfo::exists(path)) return std::nullopt;
    return FileIdentity{0, 0};
#endif
}

}  // namespace quorvel::history
