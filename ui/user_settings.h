#pragma once

#include <QSettings>

#include <memory>

// The settings the window remembers between runs, in Quorvel/Quorvel.conf of
// the user's configuration folder.
inline std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QStringLiteral("Quorvel"), QStringLiteral("Quorvel"));
}
