#pragma once

#include <QString>
#include <QStringList>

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
// The topics a test draws from, as "time,place"; empty for all of them.
inline const Setting<QString> topics{"drill/topics", QString()};
inline const Setting<bool> choosing{"answerByChoosing", false};
// Questions a day; Options > Daily goal.
inline const Setting<int> dailyGoal{"drill/dailyGoal", 20};
inline constexpr int kMostDailyGoal = 9999;
// The bank files opened last, the latest first; Test menu lists them.
inline const Setting<QStringList> recentBanks{"banks/recent", QStringList()};
inline constexpr int kRecentBanks = 5;
// A language code; empty follows the system.
inline const Setting<QString> language{"language", QString()};
// Steps larger (above 0) or smaller the sentences' text is drawn.
inline const Setting<std::optional<int>> textSize{"view/textSize", std::nullopt};
// 1 dark, 0 light; nothing follows the desktop.
inline const Setting<std::optional<int>> dark{"view/dark", std::nullopt};
// Options > Read aloud after each answer.
inline const Setting<bool> readAloud{"listen/readAloud", false};
// Options > Voice: the engine and voice by name, empty for the system's
// default; the rate in tenths from -10 (slowest) to 10.
inline const Setting<QString> voiceEngine{"listen/engine", QString()};
inline const Setting<QString> voiceName{"listen/voice", QString()};
inline const Setting<int> voiceRate{"listen/rate", 0};

// The export dialogs as OK last left them; the sentences always start from
// the test in progress. Indexes count the dialog's choices from 0.
struct ClassSetSettings {
    Setting<int> versions;
    // Nothing: the paper of the user's locale.
    Setting<std::optional<int>> paper;
    Setting<int> parts;
    Setting<int> key;
    Setting<bool> wordBox;
    Setting<bool> duplex;
    // In points, as the sheets' body type.
    Setting<int> typeSize;
    Setting<int> room;
    // Empty: the sheets' own family.
    Setting<QString> font;
};
inline const ClassSetSettings pdfSheets{
    {"dialogs/pdf/versions", 1},  {"dialogs/pdf/paper", {}},      {"dialogs/pdf/parts", 0},
    {"dialogs/pdf/key", 0},       {"dialogs/pdf/wordBox", false}, {"dialogs/pdf/duplex", false},
    {"dialogs/pdf/typeSize", 11}, {"dialogs/pdf/room", 0},        {"dialogs/pdf/font", QString()}};
inline const ClassSetSettings printSheets{
    {"dialogs/print/versions", 1},    {"dialogs/print/paper", {}},
    {"dialogs/print/parts", 0},       {"dialogs/print/key", 0},
    {"dialogs/print/wordBox", false}, {"dialogs/print/duplex", false},
    {"dialogs/print/typeSize", 11},   {"dialogs/print/room", 0},
    {"dialogs/print/font", QString()}};
// The topics the sheets and quizzes were last narrowed to, as "time,place";
// empty: every topic.
inline const Setting<QString> pdfTopics{"dialogs/pdf/topics", QString()};
inline const Setting<QString> printTopics{"dialogs/print/topics", QString()};
inline const Setting<QString> quizTopics{"dialogs/quiz/topics", QString()};
inline const Setting<int> quizFormat{"dialogs/quiz/format", 0};
inline const Setting<int> quizVersions{"dialogs/quiz/versions", 1};
inline const Setting<bool> quizChoices{"dialogs/quiz/choices", false};
// 0 the mistakes, 1 the bank; nothing: the mistakes when there are some.
inline const Setting<std::optional<int>> deck{"dialogs/anki/deck", std::nullopt};
// Each card's sentence read aloud in the deck.
inline const Setting<bool> deckSound{"dialogs/anki/sound", false};
}  // namespace settings

std::optional<int> saved(const Setting<std::optional<int>>& setting);
bool saved(const Setting<bool>& setting);
// The first-start value also stands in for a saved value that is no number.
int saved(const Setting<int>& setting);
QString saved(const Setting<QString>& setting);
QStringList saved(const Setting<QStringList>& setting);
// Nothing or an empty text removes the key: the first-start value holds again.
void save(const Setting<std::optional<int>>& setting, std::optional<int> value);
void save(const Setting<bool>& setting, bool value);
void save(const Setting<int>& setting, int value);
void save(const Setting<QString>& setting, const QString& value);
void save(const Setting<QStringList>& setting, const QStringList& value);

inline bool savedChoosing()
{
    return saved(settings::choosing);
}
inline void saveChoosing(bool on)
{
    save(settings::choosing, on);
}
// Within 1 and the most, also when edited by hand.
inline int savedDailyGoal()
{
    const int goal = saved(settings::dailyGoal);
    return goal < 1 ? 1 : goal > settings::kMostDailyGoal ? settings::kMostDailyGoal : goal;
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
