#pragma once

// Reading an exported deck back in tests: the zip's entries, and its collection through SQLite.
#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <zip.h>

#include <atomic>
#include <map>
#include <string>
#include <vector>

namespace quorvel::fixtures {

// The entries of a zip archive by name.
inline std::map<std::string, QByteArray> unzipped(const QByteArray& bytes)
{
    std::map<std::string, QByteArray> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    zip_t* archive =
        source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source) zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, i, 0, &stat);
        QByteArray data(static_cast<qsizetype>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, i, 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        entries[stat.name] = data;
    }
    zip_close(archive);
    return entries;
}

// Writes the collection inside a deck's bytes to `path`; false when there is none.
inline bool writeCollection(const QByteArray& package, const QString& path)
{
    const auto entries = unzipped(package);
    const auto found = entries.find("collection.anki2");
    QFile file(path);
    return found != entries.end() && file.open(QIODevice::WriteOnly) &&
           file.write(found->second) == found->second.size();
}

// Reads an SQLite file through a connection of its own.
class Collection {
public:
    explicit Collection(const QString& path)
    {
        static std::atomic<int> serial{0};
        name_ = QStringLiteral("collection-%1").arg(++serial);
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~Collection() { QSqlDatabase::removeDatabase(name_); }
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    std::vector<std::vector<QVariant>> rows(const QString& sql) const
    {
        std::vector<std::vector<QVariant>> result;
        QSqlQuery query(QSqlDatabase::database(name_));
        // A statement that fails gives no rows, which every comparison then shows.
        if (!query.exec(sql)) return result;
        while (query.next()) {
            auto& row = result.emplace_back();
            for (int i = 0; i < query.record().count(); ++i)
                row.push_back(query.value(i));
        }
        return result;
    }
    QVariant value(const QString& sql) const
    {
        const auto found = rows(sql);
        return found.empty() ? QVariant() : found.front().front();
    }
    QJsonObject json(const char* column) const
    {
        return QJsonDocument::fromJson(
                   value(QStringLiteral("SELECT %1 FROM col").arg(column)).toByteArray())
            .object();
    }

private:
    QString name_;
};

}  // namespace quorvel::fixtures
