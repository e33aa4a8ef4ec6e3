/*
 * Lets a test query and alter a record file with plain SQL, independently of the store that writes
 * it, and lists the boxes the store reports. Qt keeps connections by name for the whole process,
 * so the probe holds only its name and fetches the connection for each query.
 */
#pragma once

#include "history/history_store.h"
#include "tests/support/files.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <map>
#include <string>

namespace quorvel::fixtures {

// Looks into a record file through a connection of its own.
class RecordProbe {
public:
    explicit RecordProbe(const QString& path)
    {
        // The counter gives each probe a fresh name; reusing one would replace the connection of a
        // probe still alive.
        static std::atomic<int> probes{0};
        name_ = QStringLiteral("probe-%1").arg(++probes);
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    ~RecordProbe() { QSqlDatabase::removeDatabase(name_); }

    QVariant value(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        // A failed statement and an empty result both give an invalid QVariant.
        if (!query.exec(sql) || !query.next()) return {};
        return query.value(0);
    }
    bool exec(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(name_));
        return query.exec(sql);
    }

private:
    QString name_;
};

// Each template's box in the record, by its text.
inline std::map<std::string, int> boxesByTemplate(const history::HistoryStore& store,
                                                  const std::string& bank)
{
    std::map<std::string, int> boxes;
    for (const auto& entry : store.boxes(bank))
        boxes[entry.templateText] = entry.box;
    return boxes;
}

}  // namespace quorvel::fixtures
