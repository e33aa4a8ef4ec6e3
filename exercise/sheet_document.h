#pragma once

#include "core/result.h"
#include "exercise/class_set.h"
#include "exercise/sheet_pages.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;

namespace quorvel::exercise {

// The words printed on a worksheet besides the sentences. English unless the
// caller passes translated ones.
struct SheetTexts {
    QString title =
        QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "English Grammar: Prepositions.");
    // The title of a bank with a title line of its own; %1 its title.
    QString bankTitle = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "English Grammar: %1");
    QString name = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Name:");
    QString date = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Date:");
    QString score = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Score:");
    // %1 the version, %2 the number of versions.
    QString version = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Version %1 of %2");
    // %1 the page within its part, %2 the pages of the part.
    QString page = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Page %1 of %2");
    QString key = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Answer key");
    // On the keys' pages, so that a lost key can be made anew; %1 the seed.
    QString seed = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Seed %1");
    // Under a version's compact key; %1 the version, %2 its blanks.
    QString blanks = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Version %1: %2 blanks");
    // In the header of a sheet narrowed to some topics; %1 their names.
    QString topics = QT_TRANSLATE_NOOP("quorvel::exercise::SheetTexts", "Topics: %1");
    // A rule's name in a key that names them, and a topic's in the header:
    // the English name and key when not given.
    std::function<QString(const bank::Rule&)> ruleName;
    std::function<QString(bank::Topic)> topicName;
    // The teacher's own: a line under Name, Date and Score, and one at the
    // top of every questions page. None when empty.
    QString instructions;
    QString school;

    // The same texts through the translation the application has loaded.
    static SheetTexts translated();
    // The title becomes that of a bank whose title line is not empty.
    void titleBank(std::string_view bankTitleLine);
};

enum class Paper { A4, Letter };

// Letter where the locale's country uses it, A4 elsewhere.
Paper defaultPaper(const QLocale& locale = QLocale());

inline constexpr int kMinFontPt = 10;
inline constexpr int kMaxFontPt = 20;

// The sheet's margins on the device, and its paper when one is given.
void setUpPage(QPagedPaintDevice& device, const std::optional<Paper>& paper);

enum class SheetParts { Both, Questions, Keys };
// Rules: the complete sentences, each answer followed by its rule's name.
enum class KeyStyle { Sentences, Compact, Rules };

// How a class set goes on paper, besides the paper itself.
struct SheetLayout {
    SheetParts parts = SheetParts::Both;
    KeyStyle key = KeyStyle::Sentences;
    bool duplex = false;   // every part starts on an odd page
    bool wordBox = false;  // the version's prepositions to choose from
    SheetType type;
    bool moreRoom = false;  // wider spacing, for larger handwriting
    // The topics the sentences were drawn from: named in the header when not all.
    bank::TopicSet topics = bank::TopicSet::all();
    // For a key with rules: the notes of each version's sentences, in order.
    std::vector<std::vector<bank::SentenceNotes>> notes;
    // The seed the set was drawn from: on the keys' pages and in the PDF's
    // keywords.
    std::optional<unsigned> seed;
};

// Told after each part drawn: parts done, parts in all.
using PartsDone = std::function<void(int done, int total)>;

// Every version's questions part, each from a new page, then the keys: every
// version's from a new page, or all together in compact blocks. Every page
// carries the title, the version and its page within the part. A sentence
// is never split across pages. Returns the pages drawn, or the failure of a
// device that does not start.
Result<int> paintClassSet(QPagedPaintDevice& device, const ClassSet& set, const SheetTexts& texts,
                          const SheetLayout& layout = {}, const PartsDone& progress = {});

struct ClassSetPdf {
    std::string bytes;
    int pages = 0;
};

// The PDF of a class set, fonts embedded, titled with the texts' title.
ClassSetPdf classSetPdf(const ClassSet& set, Paper paper, const SheetTexts& texts,
                        const SheetLayout& layout = {}, const PartsDone& progress = {});

}  // namespace quorvel::exercise
