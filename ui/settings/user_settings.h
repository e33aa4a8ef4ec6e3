#pragma once

#include <QSettings>
#include <QStandardPaths>

#include <memory>

// The settings the window remembers between runs, in Quorvel/Quorvel.conf of
// the user's configuration folder; on Windows in Quorvel\Quorvel.ini of the
// user's application data, beside the record, rather than in the registry.
inline std::unique_ptr<QSettings> userSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
            QStringLiteral("/Quorvel.ini"),
        QSettings::IniFormat);
#else
    return std::make_unique<QSettings>(QStringLiteral("Quorvel"), QStringLiteral("Quorvel"));
#endif
}
