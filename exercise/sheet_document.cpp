#include "exercise/sheet_document.h"

#include "drill/correction.h"
#include "exercise/sheet_answers.h"
#include "exercise/sheet_pages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <cmath>

namespace quorvel::exercise {
namespace {

constexpr const char* kTextsContext = "quorvel::exercise::SheetTexts";
// Room enough to write a preposition by hand, "in front of" included.
constexpr double kWritingLineMm = 27;
constexpr double kNameLineMm = 60;
constexpr double kDateLineMm = 32;
constexpr double kScoreLineMm = 12;
// Room between the lines of a question to write in, and of a key to read.
constexpr double kQuestionLeading = 1.6;
constexpr double kKeyLeading = 1.2;
constexpr double kQuestionGapPt = 6;
constexpr double kKeyGapPt = 5;
constexpr double kCompactGapPt = 12;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The prepositions of the complete sentence, in bold.
QList<QTextLayout::FormatRange> prepositionsInBold(const bank::Question& entry)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QList<QTextLayout::FormatRange> ranges;
    const auto correction =
        drill::checkBlanks(entry.question, entry.answer, "", bank::kLongBlankText);
    for (const auto& blank : correction.blanks) {
        const auto before = std::string_view(entry.answer).substr(0, blank.start);
        const auto word = std::string_view(entry.answer).substr(blank.start, blank.length);
        ranges.append({static_cast<int>(fromUtf8(before).size()),
                       static_cast<int>(fromUtf8(word).size()), bold});
    }
    return ranges;
}

QString versionText(const SheetTexts& texts, int version, int versions)
{
    return versions > 1 ? texts.version.arg(version).arg(versions) : QString();
}

// A part of the document: its header's words and its blocks.
struct Part {
    QString left;
    QStringList right;
    std::vector<SheetBlock> blocks;
};

Part questionsPart(SheetPages& pages, const std::vector<bank::Question>& entries,
                   const SheetTexts& texts, const SheetLayout& layout, int version, int versions)
{
    Part part{texts.title, {versionText(texts, version, versions)}, {}};
    const auto writingLine = pages.underscores(kWritingLineMm);
    part.blocks.push_back(
        pages.line(texts.name + u' ' + pages.underscores(kNameLineMm) + QStringLiteral("    ") +
                       texts.date + u' ' + pages.underscores(kDateLineMm) + QStringLiteral("    ") +
                       texts.score + u' ' + pages.underscores(kScoreLineMm) +
                       QStringLiteral(" / ") + QString::number(blankCount(entries)),
                   10));
    if (layout.wordBox) {
        QStringList words;
        for (const auto& word : wordBoxOf(entries))
            words << fromUtf8(word);
        part.blocks.push_back(pages.wordBox(words, 12));
    }
    int number = 0;
    for (const auto& entry : entries) {
        const auto text = fromUtf8(entry.question)
                              .replace(QString::fromLatin1(bank::kLongBlankText), writingLine);
        part.blocks.push_back(pages.entry(++number, text, {}, kQuestionLeading, kQuestionGapPt));
    }
    return part;
}

Part keyPart(SheetPages& pages, const std::vector<bank::Question>& entries, const SheetTexts& texts,
             int version, int versions)
{
    Part part{texts.title, {texts.key, versionText(texts, version, versions)}, {}};
    int number = 0;
    for (const auto& entry : entries) {
        part.blocks.push_back(pages.entry(++number, fromUtf8(entry.answer),
                                          prepositionsInBold(entry), kKeyLeading, kKeyGapPt));
    }
    return part;
}

// "1. at", "2. in, on": a sentence's answers, for the compact key.
QStringList compactAnswers(const std::vector<bank::Question>& entries)
{
    QStringList items;
    int number = 0;
    for (const auto& entry : entries) {
        QStringList answers;
        for (const auto& answer : answersOf(entry))
            answers << fromUtf8(answer);
        items << QStringLiteral("%1. %2").arg(++number).arg(answers.join(QStringLiteral(", ")));
    }
    return items;
}

Part compactKeyPart(SheetPages& pages, const ClassSet& set, const SheetTexts& texts)
{
    Part part{texts.title, {texts.key}, {}};
    const int versions = static_cast<int>(set.size());
    for (int version = 1; version <= versions; ++version) {
        part.blocks.push_back(pages.flow(texts.title, versionText(texts, version, versions),
                                         compactAnswers(set[version - 1]), kCompactGapPt));
    }
    return part;
}

}  // namespace

SheetTexts SheetTexts::translated()
{
    SheetTexts texts;
    for (auto* text : {&texts.title, &texts.bankTitle, &texts.name, &texts.date, &texts.score,
                       &texts.version, &texts.page, &texts.key})
        *text = QCoreApplication::translate(kTextsContext, text->toUtf8().constData());
    return texts;
}

void SheetTexts::titleBank(std::string_view bankTitleLine)
{
    if (!bankTitleLine.empty()) title = bankTitle.arg(fromUtf8(bankTitleLine));
}

Paper defaultPaper(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

void setUpPage(QPagedPaintDevice& device, const std::optional<Paper>& paper)
{
    if (paper) {
        device.setPageSize(QPageSize(*paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    }
    device.setPageMargins(kSheetMargins, QPageLayout::Millimeter);
}

Result<int> paintClassSet(QPagedPaintDevice& device, const ClassSet& set, const SheetTexts& texts,
                          const SheetLayout& layout, const PartsDone& progress)
{
    SheetPages pages(device, texts.page);
    if (!pages.started()) return Failure{"Unable to start the printer"};
    const int versions = static_cast<int>(set.size());
    const bool questions = layout.parts != SheetParts::Keys;
    const bool keys = layout.parts != SheetParts::Questions;
    const bool compact = layout.key == KeyStyle::Compact;
    const int total = (questions ? versions : 0) + (keys ? (compact ? 1 : versions) : 0);
    int done = 0;
    const auto print = [&](const Part& part) {
        pages.printPart(part.left, part.right, part.blocks, layout.duplex);
        if (progress) progress(++done, total);
    };
    for (int version = 1; questions && version <= versions; ++version)
        print(questionsPart(pages, set[version - 1], texts, layout, version, versions));
    if (keys && compact) print(compactKeyPart(pages, set, texts));
    for (int version = 1; keys && !compact && version <= versions; ++version)
        print(keyPart(pages, set[version - 1], texts, version, versions));
    return pages.count();
}

ClassSetPdf classSetPdf(const ClassSet& set, Paper paper, const SheetTexts& texts,
                        const SheetLayout& layout, const PartsDone& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(texts.title);
        writer.setCreator(QStringLiteral("Quorvel"));
        setUpPage(writer, paper);
        // A PDF drawn into memory always starts.
        pages = paintClassSet(writer, set, texts, layout, progress).value();
    }
    return {buffer.data().toStdString(), pages};
}

}  // namespace quorvel::exercise
