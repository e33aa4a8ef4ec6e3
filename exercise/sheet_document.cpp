/*
 * Lays out the sheets and answer keys of a class set and paints them on a paged device, such as a
 * PDF in memory. The builders turn drawn questions into a Part, a header with blocks below it, and
 * paintClassSet prints one Part after another through a single SheetPages, which also makes the
 * blocks and counts the pages. Page size and margins are set with setUpPage before painting.
 * classSetPdf runs these steps on a buffer and adds the seed, if there is one, to the finished
 * bytes.
 */
#include "exercise/sheet_document.h"

#include "bank/generator.h"

#include "drill/correction.h"
#include "exercise/pdf_keywords.h"
#include "exercise/sheet_answers.h"
#include "exercise/sheet_pages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvel::exercise {
namespace {

// Translations are looked up by this context together with the text, so it has to match the
// context in the translation files.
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
constexpr double kMoreRoomLeading = 2.2;
constexpr double kMoreRoomGapPt = 10;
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
        // blank.start and blank.length count bytes of UTF-8, while a FormatRange counts UTF-16
        // units, so both are measured again after conversion. In "Café at noon" the word "at"
        // starts at byte 6 but at position 5 of the QString.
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

QString topicsText(const SheetTexts& texts, const SheetLayout& layout)
{
    if (layout.topics.isAll()) return {};
    QStringList names;
    // The callback may be unset; the topic's key then stands in for its name.
    for (const auto topic : layout.topics.topics())
        names << (texts.topicName ? texts.topicName(topic) : fromUtf8(bank::topicKey(topic)));
    return texts.topics.arg(names.join(QStringLiteral(", ")));
}

// "at: clock times; on: days and dates": what a key with rules adds under a
// sentence; a blank the bank says nothing of is left out.
QString rulesLine(const SheetTexts& texts, const bank::Question& entry,
                  const bank::SentenceNotes& notes)
{
    QStringList items;
    const auto answers = answersOf(entry);
    // Answers and notes are paired by position; the notes may be fewer, so the loop stops at the
    // shorter list.
    for (std::size_t blank = 0; blank < answers.size() && blank < notes.size(); ++blank) {
        const auto& note = notes[blank];
        QString name;
        // A rule takes precedence; the topic is used only for a blank without a rule.
        if (note.rule) {
            name = texts.ruleName ? texts.ruleName(*note.rule) : fromUtf8(note.rule->name);
        } else if (note.topicOnly) {
            name = texts.topicName ? texts.topicName(*note.topicOnly)
                                   : fromUtf8(bank::topicKey(*note.topicOnly));
        }
        // The preposition as a word: "by", also where it starts the sentence.
        if (!name.isEmpty())
            items << fromUtf8(bank::lowerCased(answers[blank])) + QStringLiteral(": ") + name;
    }
    return items.join(QStringLiteral("; "));
}

// A part of the document: its header's words, its blocks, and the lines
// over its headers and at its pages' foot.
struct Part {
    QString left;
    QStringList right;
    std::vector<SheetBlock> blocks;
    QString top;
    QString footer;
};

QString seedFooter(const SheetTexts& texts, const SheetLayout& layout)
{
    return layout.seed ? texts.seed.arg(*layout.seed) : QString();
}

Part questionsPart(SheetPages& pages, const std::vector<bank::Question>& entries,
                   const SheetTexts& texts, const SheetLayout& layout, int version, int versions)
{
    // The foot stays empty here, as the seed is printed on the keys alone; the school's line is
    // printed on the questions alone.
    Part part{texts.title,
              {topicsText(texts, layout), versionText(texts, version, versions)},
              {},
              texts.school,
              {}};
    const auto writingLine = pages.underscores(kWritingLineMm);
    // The form keeps its size, so that it stays one line in a larger type.
    const double form = std::min(kBodyPt, layout.type.bodyPt);
    // The underscores are measured at the size the line is set in, so their widths in millimetres
    // hold. The number after the slash counts blanks, not questions.
    part.blocks.push_back(pages.line(
        texts.name + u' ' + pages.underscores(kNameLineMm, form) + QStringLiteral("    ") +
            texts.date + u' ' + pages.underscores(kDateLineMm, form) + QStringLiteral("    ") +
            texts.score + u' ' + pages.underscores(kScoreLineMm, form) + QStringLiteral(" / ") +
            QString::number(blankCount(entries)),
        10, form));
    if (!texts.instructions.isEmpty()) part.blocks.push_back(pages.line(texts.instructions, 10));
    if (layout.wordBox) {
        QStringList words;
        for (const auto& word : wordBoxOf(entries))
            words << fromUtf8(word);
        part.blocks.push_back(pages.wordBox(words, 12));
    }
    int number = 0;
    for (const auto& entry : entries) {
        // Only the printed copy gets the writing lines; entry.question keeps the marker by which
        // checkBlanks finds the blanks.
        const auto text = fromUtf8(entry.question)
                              .replace(QString::fromLatin1(bank::kLongBlankText), writingLine);
        part.blocks.push_back(pages.entry(++number, text, {},
                                          layout.moreRoom ? kMoreRoomLeading : kQuestionLeading,
                                          layout.moreRoom ? kMoreRoomGapPt : kQuestionGapPt));
    }
    return part;
}

Part keyPart(SheetPages& pages, const std::vector<bank::Question>& entries, const SheetTexts& texts,
             const SheetLayout& layout, int version, int versions)
{
    Part part{texts.title,
              {texts.key, topicsText(texts, layout), versionText(texts, version, versions)},
              {},
              {},
              seedFooter(texts, layout)};
    // Versions count from 1 and the notes from 0, so version 1 reads notes[0]. There may be fewer
    // notes than sheets: the sheets beyond them get a plain key.
    const auto* notes =
        layout.key == KeyStyle::Rules && static_cast<std::size_t>(version) <= layout.notes.size()
            ? &layout.notes[version - 1]
            : nullptr;
    int number = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        auto text = fromUtf8(entry.answer);
        auto formats = prepositionsInBold(entry);
        // No notes for the sheet, an entry past its notes, or blanks without a name all give an
        // empty text, and the sentence is then printed alone.
        const auto rules =
            notes && i < notes->size() ? rulesLine(texts, entry, (*notes)[i]) : QString();
        if (!rules.isEmpty()) {
            // On a line of its own under the sentence, in italics, the entry
            // still one block that never splits from its sentence.
            QTextCharFormat italic;
            italic.setFontItalic(true);
            text += QChar(QChar::LineSeparator);
            // The range starts where the rules will, so it is added after the separator and before
            // the rules: a sentence of 20 characters has the separator at 20 and the italics from
            // 21.
            formats.append({static_cast<int>(text.size()), static_cast<int>(rules.size()), italic});
            text += rules;
        }
        part.blocks.push_back(pages.entry(++number, text, formats, kKeyLeading, kKeyGapPt));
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

Part compactKeyPart(SheetPages& pages, const ClassSet& set, const SheetTexts& texts,
                    const SheetLayout& layout)
{
    // All versions share this one part, so its header names no version; each block carries its
    // own.
    Part part{
        texts.title, {texts.key, topicsText(texts, layout)}, {}, {}, seedFooter(texts, layout)};
    const int versions = static_cast<int>(set.size());
    for (int version = 1; version <= versions; ++version) {
        const auto& entries = set[version - 1];
        part.blocks.push_back(pages.flow(texts.title, versionText(texts, version, versions),
                                         compactAnswers(entries), kCompactGapPt,
                                         texts.blanks.arg(version).arg(blankCount(entries))));
    }
    return part;
}

}  // namespace

SheetTexts SheetTexts::translated()
{
    SheetTexts texts;
    // The default texts serve as lookup keys, and one without a translation stays as it is. The
    // school and the instructions are not in the list and keep their defaults.
    for (auto* text :
         {&texts.title, &texts.bankTitle, &texts.name, &texts.date, &texts.score, &texts.version,
          &texts.page, &texts.key, &texts.seed, &texts.blanks, &texts.topics})
        *text = QCoreApplication::translate(kTextsContext, text->toUtf8().constData());
    return texts;
}

void SheetTexts::titleBank(std::string_view bankTitleLine)
{
    // An empty title line leaves the sheet's own title. bankTitle is a pattern that takes the
    // bank's title, so it must already be translated when this runs.
    if (!bankTitleLine.empty()) title = bankTitle.arg(fromUtf8(bankTitleLine));
}

Paper defaultPaper(const QLocale& locale)
{
    // The countries that print on Letter, as the Unicode locale data has them.
    using T = QLocale::Territory;
    static constexpr T letter[] = {T::UnitedStates, T::Canada,    T::Mexico,    T::Philippines,
                                   T::Chile,        T::Colombia,  T::Venezuela, T::CostaRica,
                                   T::Guatemala,    T::Nicaragua, T::Panama,    T::PuertoRico,
                                   T::ElSalvador,   T::Belize};
    return std::find(std::begin(letter), std::end(letter), locale.territory()) != std::end(letter)
               ? Paper::Letter
               : Paper::A4;
}

void setUpPage(QPagedPaintDevice& device, const std::optional<Paper>& paper)
{
    // Without a paper the device keeps the size it has, while the margins are set either way.
    if (paper) {
        device.setPageSize(QPageSize(*paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    }
    device.setPageMargins(kSheetMargins, QPageLayout::Millimeter);
}

Result<int> paintClassSet(QPagedPaintDevice& device, const ClassSet& set, const SheetTexts& texts,
                          const SheetLayout& layout, const PartsDone& progress)
{
    SheetPages pages(device, texts.page, layout.type);
    if (!pages.started()) return Failure{"Unable to start the printer"};
    const int versions = static_cast<int>(set.size());
    const bool questions = layout.parts != SheetParts::Keys;
    const bool keys = layout.parts != SheetParts::Questions;
    const bool compact = layout.key == KeyStyle::Compact;
    // A compact key is one part for all sheets. Three sheets with questions and keys make 3 + 3 =
    // 6 parts, or 3 + 1 = 4 with a compact key.
    const int total = (questions ? versions : 0) + (keys ? (compact ? 1 : versions) : 0);
    int done = 0;
    // Progress is reported after a part is printed, so the last call has done equal to total.
    const auto print = [&](const Part& part) {
        pages.printPart(part.left, part.right, part.blocks, layout.duplex, part.top, part.footer);
        if (progress) progress(++done, total);
    };
    // All question sheets come before the first key, so the two can be separated as stacks.
    for (int version = 1; questions && version <= versions; ++version)
        print(questionsPart(pages, set[version - 1], texts, layout, version, versions));
    if (keys && compact) print(compactKeyPart(pages, set, texts, layout));
    for (int version = 1; keys && !compact && version <= versions; ++version)
        print(keyPart(pages, set[version - 1], texts, layout, version, versions));
    return pages.count();
}

ClassSetPdf classSetPdf(const ClassSet& set, Paper paper, const SheetTexts& texts,
                        const SheetLayout& layout, const PartsDone& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        // The writer lives in a block of its own so that it is gone, and its output complete,
        // before the buffer is read.
        QPdfWriter writer(&buffer);
        writer.setTitle(texts.title);
        writer.setCreator(QStringLiteral("Quorvel"));
        setUpPage(writer, paper);
        // A PDF drawn into memory always starts.
        pages = paintClassSet(writer, set, texts, layout, progress).value();
    }
    auto bytes = buffer.data().toStdString();
    // Keywords shift offsets inside the PDF, so they go into the finished bytes as the last step.
    // A seed of 42 is stored as "seed 42"; bytes whose layout withKeywords does not recognise stay
    // without it.
    if (layout.seed)
        bytes = withKeywords(std::move(bytes), QStringLiteral("seed %1").arg(*layout.seed));
    return {std::move(bytes), pages};
}

}  // namespace quorvel::exercise
