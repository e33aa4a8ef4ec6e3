#pragma once

#include <QString>

#include <optional>

// Every value Quorvel remembers between starts, each with its key, its type
// and what a first start has; no other file spells a key.
namespace quorvel::ui {

template <typename T>
struct Setting {
    const char* key;
    T firstStart;
};

namespace settings {
// Nothing: never saved, or edited by hand into no number.
inline const Setting<std::optional<int>> questionCount{"drill/questions", std::nullopt};
inline const Setting<std::optional<int>> scheme{"drill/scheme", std::nullopt};
inline const Setting<bool> forgiving{"drill/forgiveSpacesAndCapitals", false};
inline const Setting<bool> secondTry{"drill/secondTry", false};
inline const Setting<bool> choosing{"answerByChoosing", false};
// A language code; empty follows the system.
inline const Setting<QString> language{"language", QString()};
}  // namespace settings

std::optional<int> saved(const Setting<std::optional<int>>& setting);
bool saved(const Setting<bool>& setting);
QString saved(const Setting<QString>& setting);
// Nothing or an empty text removes the key: the first-start value holds again.
void save(const Setting<std::optional<int>>& setting, std::optional<int> value);
void save(const Setting<bool>& setting, bool value);
void save(const Setting<QString>& setting, const QString& value);

inline bool savedChoosing()
{
    return saved(settings::choosing);
}
inline void saveChoosing(bool on)
{
    save(settings::choosing, on);
}
inline QString savedLanguage()
{
    return saved(settings::language);
}
inline void saveLanguage(const QString& choice)
{
    save(settings::language, choice);
}

}  // namespace quorvel::ui
