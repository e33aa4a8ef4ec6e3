/*
 * Reads and writes the remembered values through a short-lived QSettings object opened anew in
 * each call, so no state is held here between calls. The overload is picked by the setting's type,
 * which also decides how a missing or unreadable value falls back to its first-start value.
 */
#include "ui/settings/settings.h"

#include "ui/settings/user_settings.h"

namespace quorvel::ui {
namespace {

QString keyOf(const char* key)
{
    return QString::fromLatin1(key);
}

}  // namespace

std::optional<int> saved(const Setting<std::optional<int>>& setting)
{
    // A missing key and text that is no number both leave ok false, while a stored 0 keeps it
    // true: 0 stays distinct from nothing.
    bool ok = false;
    const int value = userSettings()->value(keyOf(setting.key)).toInt(&ok);
    return ok ? std::optional<int>(value) : setting.firstStart;
}

void save(const Setting<std::optional<int>>& setting, std::optional<int> value)
{
    if (value) {
        userSettings()->setValue(keyOf(setting.key), *value);
    } else {
        userSettings()->remove(keyOf(setting.key));
    }
}

bool saved(const Setting<bool>& setting)
{
    // The first-start value covers only a missing key; other text converts by QVariant's rules, so
    // a hand-edited "no" reads as true.
    return userSettings()->value(keyOf(setting.key), setting.firstStart).toBool();
}

void save(const Setting<bool>& setting, bool value)
{
    userSettings()->setValue(keyOf(setting.key), value);
}

int saved(const Setting<int>& setting)
{
    bool ok = false;
    const int value = userSettings()->value(keyOf(setting.key)).toInt(&ok);
    return ok ? value : setting.firstStart;
}

void save(const Setting<int>& setting, int value)
{
    // Stored without a range check: a daily goal of 0 is written as 0, and savedDailyGoal() raises
    // it to 1.
    userSettings()->setValue(keyOf(setting.key), value);
}

QString saved(const Setting<QString>& setting)
{
    return userSettings()->value(keyOf(setting.key), setting.firstStart).toString();
}

void save(const Setting<QString>& setting, const QString& value)
{
    if (value.isEmpty()) {
        userSettings()->remove(keyOf(setting.key));
    } else {
        userSettings()->setValue(keyOf(setting.key), value);
    }
}

QStringList saved(const Setting<QStringList>& setting)
{
    return userSettings()->value(keyOf(setting.key), setting.firstStart).toStringList();
}

void save(const Setting<QStringList>& setting, const QStringList& value)
{
    // An empty list leaves no key, so the next read gives firstStart.
    if (value.isEmpty()) {
        userSettings()->remove(keyOf(setting.key));
    } else {
        userSettings()->setValue(keyOf(setting.key), value);
    }
}

}  // namespace quorvel::ui
