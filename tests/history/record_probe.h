#pragma once

#include "tests/support/files.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>

namespace quorvel::fixtures {

// Looks into a record file through a connection of its own.
class RecordProbe {
public:
    explicit RecordProbe(const QString& path)
    {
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

}  // namespace quorvel::fixtures
