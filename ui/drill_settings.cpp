/*
 * Keeps the drill's options in the user's settings, one key each. The numbers come back as
 * optionals, so the caller supplies the default and checks the range; the flag is simply false
 * when unset.
 */
#include "ui/drill_settings.h"

#include "ui/user_settings.h"

namespace quorvel::ui {
namespace {

// Renaming a key loses what users have saved under it.
const QString kQuestionsKey = QStringLiteral("drill/questions");
const QString kSchemeKey = QStringLiteral("drill/scheme");
const QString kForgivingKey = QStringLiteral("drill/forgiveSpacesAndCapitals");

// A value edited by hand into no number is as good as none.
std::optional<int> savedNumber(const QString& key)
{
    bool ok = false;
    // A missing key also leaves ok false, so a saved 0 stays distinct from nothing saved.
    const int value = userSettings()->value(key).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::optional<int> savedQuestionCount()
{
    return savedNumber(kQuestionsKey);
}

void saveQuestionCount(int count)
{
    userSettings()->setValue(kQuestionsKey, count);
}

std::optional<int> savedScheme()
{
    return savedNumber(kSchemeKey);
}

void saveScheme(int scheme)
{
    userSettings()->setValue(kSchemeKey, scheme);
}

bool savedForgiving()
{
    return userSettings()->value(kForgivingKey, false).toBool();
}

void saveForgiving(bool on)
{
    userSettings()->setValue(kForgivingKey, on);
}

}  // namespace quorvel::ui
