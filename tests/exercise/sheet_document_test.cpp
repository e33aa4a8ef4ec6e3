/*
 * Renders drawn class sets to PDF files and checks them through what the Poppler tools read back:
 * page text, word boxes, fonts and document info. A test draws a set from a seeded engine, lets
 * writePdf save it, and reads it either as raw texts and boxes or through pagesOf and partsOf,
 * which rebuild parts and numbered sentences from the page headers. Reading needs the same
 * SheetTexts as writing, because the header pattern is built from them. With full keys, K versions
 * give 2K parts, and parts k and K + k belong to the same version.
 */
#include "exercise/sheet_document.h"
#include "exercise/sheet_answers.h"
#include "exercise/sheet_pages.h"

#include "bank/bank.h"
#include "tests/support/fixture_bank.h"
#include "tests/support/pdf_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QProcess>

#include <set>
#include <tuple>

namespace {

using namespace quorvel;
using exercise::SheetTexts;
using fixtures::popplerOutput;

QString simplified(const QString& text)
{
    return text.simplified();
}

// One page as pdftotext reads it: its header line taken apart, the rest.
struct Page {
    QString title;
    bool key = false;
    int version = 0;  // 0 without "Version k of K"
    int versions = 0;
    int page = 0;  // within its part; 0 on a page without a header
    int pages = 0;
    QString body;  // the words under the header, blanks collapsed
};

// "Version %1 of %2" as a pattern that captures both numbers.
QString numbersPattern(const QString& text)
{
    // The text is cut at its placeholders, the pieces are escaped and a number group goes into
    // each gap, so "Seite %1 von %2" matches "Seite 1 von 3" and captures 1 and 3. The groups
    // count by position: a text with %2 before %1 would give the two numbers in swapped order.
    QStringList pieces;
    for (const auto& piece : text.split(QRegularExpression(QStringLiteral("%[12]"))))
        pieces << QRegularExpression::escape(piece);
    return pieces.join(QStringLiteral("(\\d+)"));
}

Page pageOf(const QString& layout, const SheetTexts& texts)
{
    // With the German texts used below, "Präpositionen  Lösungen  Fassung 2 von 4  Seite 1 von 1"
    // gives the title in group 1, the key mark in group 2, 2 and 4 in groups 3 and 4, and 1 and 1
    // in groups 5 and 6. The title is matched lazily; a greedy one would swallow the optional key
    // and version. The three texts go into one arg() call, so a percent sign in one of them is not
    // taken for a placeholder.
    const QRegularExpression header(QStringLiteral("^(.+?) +(%1 +)?(?:%2 +)?%3$")
                                        .arg(QRegularExpression::escape(texts.key),
                                             numbersPattern(texts.version),
                                             numbersPattern(texts.page)));
    Page page;
    auto lines = layout.split(u'\n', Qt::SkipEmptyParts);
    // SkipEmptyParts drops only lines of no length. Lines of blanks are still there, and the first
    // one left must be the header.
    while (!lines.isEmpty() && lines.constFirst().trimmed().isEmpty())
        lines.removeFirst();
    if (lines.isEmpty()) return page;
    const auto match = header.match(lines.takeFirst().trimmed());
    if (!match.hasMatch()) return page;
    page.title = match.captured(1);
    // Group 2 holds the key text with its trailing gap, so it is only tested for being empty. A
    // group that took no part in the match is captured as an empty string and toInt() makes it 0,
    // which is how a header without a version ends up with version 0.
    page.key = !match.captured(2).isEmpty();
    page.version = match.captured(3).toInt();
    page.versions = match.captured(4).toInt();
    page.page = match.captured(5).toInt();
    page.pages = match.captured(6).toInt();
    page.body = simplified(lines.join(u' '));
    return page;
}

// One questions part or key: its pages, each numbered within it.
struct Part {
    bool key = false;
    int version = 0;
    int firstPage = 0;  // in the document, from 1
    int pages = 0;
    QString text;         // the pages' bodies
    QStringList entries;  // the numbered sentences, numbers cut off
};

// Splits the numbered sentences 1 to count off a part's text.
QStringList entriesOf(const QString& text, int count)
{
    QStringList entries;
    // The blanks at both ends let a marker match at the very start or end of the text, since a
    // marker needs a blank on each side.
    const QString padded = u' ' + text + u' ';
    auto at = padded.indexOf(QStringLiteral(" 1. "));
    for (int number = 1; number <= count && at >= 0; ++number) {
        const QString marker = QStringLiteral(" %1. ").arg(number);
        const auto start = at + marker.size();
        // Each sentence runs up to the marker of the next number, searched for only behind its
        // own. "Score: 1. Go in 2. Stay" with a count of 2 gives "Go in" and "Stay". Without a
        // next marker the sentence runs to the end of the text and the loop stops, so a count
        // above the real number gives just the sentences there are; callers that need an exact
        // number check the size.
        at = padded.indexOf(QStringLiteral(" %1. ").arg(number + 1), start);
        entries << padded.mid(start, (at < 0 ? padded.size() : at) - start).trimmed();
    }
    return entries;
}

// Keeps one Page per page text, blank pages too, since partsOf derives a part's place in the
// document from the index.
std::vector<Page> pagesOf(const QString& pdfPath, const SheetTexts& texts = {})
{
    std::vector<Page> pages;
    for (const auto& text : fixtures::pdfPageTexts(pdfPath))
        pages.push_back(pageOf(text, texts));
    return pages;
}

// The parts of a document whose every page but the blank ones carries a
// header with the title; a page out of its part's count fails the test.
std::vector<Part> partsOf(const std::vector<Page>& pages, const QString& title, int count)
{
    std::vector<Part> parts;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const auto& page = pages[k];
        if (page.page == 0) {
            EXPECT_TRUE(page.body.isEmpty()) << "page " << k + 1 << " has no header";
            continue;
        }
        EXPECT_EQ(page.title, title) << "page " << k + 1;
        // Page numbers restart in every part, so a page numbered 1 opens a new one. Its key mark,
        // version and page total become what the part's later pages are compared with.
        if (page.page == 1) {
            parts.push_back({page.key, page.version, static_cast<int>(k) + 1, page.pages, {}, {}});
        }
        // The function returns a value, so ASSERT macros cannot be used here. The explicit return
        // keeps back() from being called on an empty vector when the first numbered page is not a
        // page 1.
        EXPECT_FALSE(parts.empty());
        if (parts.empty()) return {};
        auto& part = parts.back();
        EXPECT_EQ(page.key, part.key) << "page " << k + 1;
        EXPECT_EQ(page.version, part.version) << "page " << k + 1;
        EXPECT_EQ(page.pages, part.pages) << "page " << k + 1;
        // k counts from 0 and firstPage from 1: in a part that starts on page 5 of the document,
        // the page with k = 5 is the sixth page, and 5 + 2 - 5 makes it page 2 of its part.
        EXPECT_EQ(page.page, static_cast<int>(k) + 2 - part.firstPage) << "page " << k + 1;
        part.text += u' ' + page.body;
    }
    // Sentences are cut out only once all pages of a part are joined, because their numbering runs
    // on from page to page.
    for (auto& part : parts) {
        part.text = simplified(part.text);
        part.entries = entriesOf(part.text, count);
    }
    return parts;
}

// The complete sentence must be the question with something in each writing
// line; returns what fills them, or nothing when it does not fit.
std::optional<QStringList> fillersOf(const QString& question, const QString& answer)
{
    static const QRegularExpression writingLine(QStringLiteral("_{10,}"));
    QStringList pieces;
    for (const auto& piece : question.split(writingLine))
        pieces << QRegularExpression::escape(piece);
    // The question's fixed text is escaped and each writing line becomes a lazy group, anchored at
    // both ends. "He came __________ __________ time" against "He came in in time" gives "in" and
    // "in". Any difference in the fixed text makes the whole match fail.
    const QRegularExpression pattern(u'^' + pieces.join(QStringLiteral("(.+?)")) + u'$');
    const auto match = pattern.match(answer);
    // A question without a writing line stays in one piece and has no group to return, so it
    // counts as not fitting even when both texts are equal.
    if (!match.hasMatch() || pieces.size() < 2) return std::nullopt;
    return match.capturedTexts().mid(1);
}

QStringList boldRuns(const QString& pdfPath)
{
    const auto xml = popplerOutput(
        QStringLiteral("pdftohtml"),
        {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout")}, pdfPath);
    QStringList runs;
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
    // The XML output writes an apostrophe as an entity; it is turned back so that the runs compare
    // equal to plain text. No other entity is converted.
    for (const auto& match : bold.globalMatch(xml))
        runs << match.captured(1).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return runs;
}

// The writing lines of a text, each at least ten underscores.
const QRegularExpression kWritingLine(QStringLiteral("_{10,}"));

// The pattern is greedy, so one unbroken run counts once whatever its length: 25 underscores are
// one line, not two.
qsizetype writingLines(const QString& text)
{
    qsizetype lines = 0;
    for ([[maybe_unused]] const auto& match : kWritingLine.globalMatch(text))
        ++lines;
    return lines;
}

// The prepositions of each sentence of a version, as the full key prints
// them where the questions part has a writing line.
std::vector<QStringList> keyPrepositions(const Part& questions, const Part& key)
{
    std::vector<QStringList> prepositions;
    for (qsizetype i = 0; i < key.entries.size(); ++i) {
        // value() gives an empty string when the questions part has fewer sentences than the key.
        // fillersOf then finds no writing line and returns nothing, so the mismatch shows as a
        // failed expectation instead of an access out of range.
        const auto fillers = fillersOf(questions.entries.value(i), key.entries[i]);
        EXPECT_TRUE(fillers) << key.entries[i].toStdString();
        // A sentence that did not fit still gets an empty list, which keeps the index equal to the
        // sentence's place in the version.
        prepositions.push_back(fillers.value_or(QStringList()));
    }
    return prepositions;
}

// Gives each test a temporary folder of its own, removed together with the fixture object, and a
// way to turn a class set into a PDF file there that the command line tools can open.
class SheetDocumentTest : public ::testing::Test {
public:
    QTemporaryDir folder;

    QString writePdf(const exercise::ClassSet& set, exercise::Paper paper = exercise::Paper::A4,
                     const SheetTexts& texts = {}, const exercise::SheetLayout& layout = {})
    {
        // The counter goes up with each call, so a test that writes several PDFs keeps them apart
        // as sheet-1.pdf, sheet-2.pdf and so on.
        const auto path = folder.filePath(QStringLiteral("sheet-%1.pdf").arg(++written_));
        const auto pdf = exercise::classSetPdf(set, paper, texts, layout);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf.bytes.data(), static_cast<qint64>(pdf.bytes.size()));
        // QFile buffers what it writes. The file has to be closed before the next line lets
        // another program read it, or that program could see a cut-off PDF.
        file.close();
        // Each test that writes a PDF also checks here that the page count reported by classSetPdf
        // agrees with the pages read back.
        EXPECT_EQ(static_cast<qsizetype>(pdf.pages), fixtures::pdfPageTexts(path).size());
        return path;
    }

    static QString layoutText(const QString& path)
    {
        return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, path);
    }

private:
    int written_ = 0;
};

TEST_F(SheetDocumentTest, ClassSetHasEveryQuestionsPartThenEveryKeyEachPageHeaded)
{
    constexpr int kVersions = 3;
    constexpr int kCount = 40;  // more than a page of questions
    bank::RandomEngine engine(2024);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), kCount, kVersions, engine);
    const auto path = writePdf(set);
    const SheetTexts texts;
    const auto pages = pagesOf(path);
    const auto parts = partsOf(pages, texts.title, kCount);
    ASSERT_EQ(parts.size(), 2u * kVersions);
    for (const auto& page : pages)
        EXPECT_EQ(page.versions, kVersions);

    QStringList expectedBold;
    // The three questions parts come first and the three keys after them, so k = 4 is the key of
    // version index 1, printed as version 2, and parts[version] is the questions part belonging to
    // either.
    for (int k = 0; k < 2 * kVersions; ++k) {
        const auto& part = parts[k];
        const int version = k % kVersions;
        SCOPED_TRACE(QStringLiteral("part %1").arg(k).toStdString());
        EXPECT_EQ(part.key, k >= kVersions);
        EXPECT_EQ(part.version, version + 1);
        EXPECT_GE(part.pages, 2);
        // Name, date and score head the first page of a questions part only.
        const auto firstBody = pages[part.firstPage - 1].body;
        // The maximum score is expected to be the number of blanks, not of sentences. It is
        // counted from the writing lines of the printed questions, also when the part at hand is a
        // key.
        qsizetype blanks = 0;
        for (const auto& entry : parts[version].entries)
            blanks += writingLines(entry);
        // Comparing two booleans tests both directions: a questions part must open with this line
        // and a key must not. The pattern ends in "1. ", so nothing may stand between the score
        // and the first sentence.
        EXPECT_EQ(firstBody.contains(QRegularExpression(
                      QStringLiteral("^Name: _+ Date: _+ Score: _+ / %1 1\\. ").arg(blanks))),
                  !part.key)
            << firstBody.toStdString();
        EXPECT_EQ(part.text.count(QStringLiteral("Name:")), part.key ? 0 : 1);
        ASSERT_EQ(part.entries.size(), kCount);
        for (int i = 0; i < kCount; ++i) {
            const auto& drawn = set[version][i];
            const auto printed = part.entries[i];
            if (part.key) {
                EXPECT_EQ(printed, simplified(QString::fromStdString(drawn.answer)));
                const auto fillers = fillersOf(parts[version].entries[i], printed);
                ASSERT_TRUE(fillers) << printed.toStdString();
                // Collected in document order, sentence by sentence and key by key, for the
                // comparison with the bold runs after the loop.
                expectedBold << *fillers;
            } else {
                // Each blank is a writing line, longer than the text file's.
                auto asBlanks = printed;
                asBlanks.replace(kWritingLine, QStringLiteral("________"));
                EXPECT_EQ(asBlanks, simplified(QString::fromStdString(drawn.question)));
            }
        }
    }
    // Only the headers and the prepositions of the keys are bold.
    QStringList bold = boldRuns(path);
    // The title is bold in the headers and would stand between the prepositions. With it removed,
    // the remaining runs must equal the expected ones in number and order, so a single extra bold
    // word fails the test.
    bold.removeAll(texts.title);
    EXPECT_EQ(bold, expectedBold);

    const auto fonts = popplerOutput(QStringLiteral("pdffonts"), {}, path).split(u'\n');
    ASSERT_GT(fonts.size(), 3);
    // pdffonts prints two heading lines, and the split leaves an empty string after the last line
    // break. Skipping two and taking size - 3 leaves just the font rows; the assertion above makes
    // sure there is at least one.
    for (const auto& row : fonts.mid(2, fonts.size() - 3)) {
        // name, type..., encoding, then emb sub uni
        EXPECT_TRUE(row.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +(yes|no) "))))
            << row.toStdString();
    }
}

// A class of 30, a test of 20 built-in sentences: one page a pupil on either
// paper, in type a pupil reads and lines a pupil writes in.
TEST_F(SheetDocumentTest, TwentySentencesFitOnOnePage)
{
    // PDF lengths are in points, 72 to the inch, and an inch is 25.4 mm. A millimetre is about
    // 2.83 pt, and the 25 mm asked of a writing line about 70.9 pt.
    const double millimetre = 72 / 25.4;
    for (const auto paper : {exercise::Paper::A4, exercise::Paper::Letter}) {
        SCOPED_TRACE(paper == exercise::Paper::A4 ? "A4" : "Letter");
        bank::RandomEngine engine(19);
        const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 30, engine);
        exercise::SheetLayout layout;
        layout.parts = exercise::SheetParts::Questions;
        const auto path = writePdf(set, paper, {}, layout);
        const auto parts = partsOf(pagesOf(path), SheetTexts().title, 20);
        ASSERT_EQ(parts.size(), 30u);
        int twoPages = 0;
        for (const auto& part : parts) {
            EXPECT_EQ(part.entries.size(), 20);
            twoPages += part.pages > 1;
        }
        // Sentence lengths depend on the draw, so up to 2 of the 30 versions may run on to a
        // second page.
        EXPECT_LE(twoPages, 2);

        const auto boxes = fixtures::pdfBoxes(path);
        int longLines = 0;
        for (const auto& word : boxes.words) {
            // pdftotext sizes a word's box by its type: 10 pt type is some 11.6 pt high.
            EXPECT_GE(word.yMax - word.yMin, 11.5) << word.text.toStdString();
            const auto underscores = word.text.count(u'_');
            if (writingLines(word.text) != 1) continue;
            // A word's box also covers punctuation attached to the line. The width is scaled by
            // the share of underscores: a box 105 pt wide around 20 underscores and a full stop
            // counts as 100 pt. That is an estimate, as it treats all characters as equally wide.
            const double width = (word.xMax - word.xMin) * underscores / word.text.size();
            longLines += width >= 25 * millimetre;
        }
        int blanks = 0;
        for (const auto& version : set) {
            for (const auto& entry : version)
                blanks += QString::fromStdString(entry.question).count(QStringLiteral("________"));
        }
        // Each blank's, and each sheet's name and date line.
        EXPECT_EQ(longLines, blanks + 30 * 2) << "a writing line is under 25 mm";
    }
}

TEST_F(SheetDocumentTest, VersionsDifferAndNoneRepeatsATemplate)
{
    // Every template gives a sentence of its own, so repeats show in the text.
    const auto fixture = fixtures::FixtureBank::numbered(40);
    constexpr int kVersions = 4;
    bank::RandomEngine engine(5);
    const auto set = exercise::drawClassSet(fixture.bank(), 20, kVersions, engine);
    // All texts the headers and the name line use are replaced, and the same object goes to
    // writePdf and pagesOf. A header still printed in the default wording would not match the
    // pattern.
    SheetTexts texts;
    texts.title = QStringLiteral("Präpositionen");
    texts.name = QStringLiteral("Vorname:");
    texts.date = QStringLiteral("Datum:");
    texts.version = QStringLiteral("Fassung %1 von %2");
    texts.key = QStringLiteral("Lösungen");
    texts.score = QStringLiteral("Punkte:");
    texts.page = QStringLiteral("Seite %1 von %2");
    const auto parts =
        partsOf(pagesOf(writePdf(set, exercise::Paper::A4, texts), texts), texts.title, 20);
    ASSERT_EQ(parts.size(), 2u * kVersions);
    std::set<QStringList> orders;
    for (int k = 0; k < kVersions; ++k) {
        const auto& part = parts[k];
        // The headers, read in the texts given, number the versions.
        EXPECT_EQ(part.version, k + 1);
        EXPECT_EQ(parts[k + kVersions].version, k + 1);
        EXPECT_TRUE(parts[k + kVersions].key);
        EXPECT_TRUE(part.text.contains(QStringLiteral("Punkte:")));
        EXPECT_TRUE(part.text.contains(QStringLiteral("Vorname:")));
        EXPECT_TRUE(part.text.contains(QStringLiteral("Datum:")));
        // The search is case sensitive, so "Vorname:" does not contain "Name:" and only a label
        // left in its default wording would be found.
        EXPECT_FALSE(part.text.contains(QStringLiteral("Name:")));
        ASSERT_EQ(part.entries.size(), 20);
        const std::set<QString> distinct(part.entries.begin(), part.entries.end());
        EXPECT_EQ(distinct.size(), 20u) << "a template repeats in version " << k + 1;
        orders.insert(part.entries);
    }
    // The lists are compared as a whole, order included. Two versions with the same sentences in a
    // different order count as different, and four entries mean that no two versions are equal.
    EXPECT_EQ(orders.size(), std::size_t{kVersions});
}

// Teachers print double-sided: every part from a front page, blank backs
// only where a part ends on a front.
TEST_F(SheetDocumentTest, DuplexStartsEveryPartOnAnOddPage)
{
    bank::RandomEngine engine(8);
    // 1 version of 20 sentences fills one page, one of 40 two.
    auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 2, engine);
    set.push_back(exercise::drawClassSet(bank::sentenceBank(), 40, 1, engine).front());
    for (const auto key : {exercise::KeyStyle::Sentences, exercise::KeyStyle::Compact}) {
        SCOPED_TRACE(key == exercise::KeyStyle::Compact ? "compact" : "sentences");
        exercise::SheetLayout layout;
        layout.key = key;
        const auto plain = pagesOf(writePdf(set, exercise::Paper::A4, {}, layout));
        layout.duplex = true;
        const auto pages = pagesOf(writePdf(set, exercise::Paper::A4, {}, layout));
        // The count of 40 suits the longest version; for those with 20 sentences entriesOf stops
        // by itself.
        const auto parts = partsOf(pages, SheetTexts().title, 40);
        // Three versions give three questions parts. Full keys add one part per version, which
        // makes 6, while the compact key is a single part for the whole class, which makes 4.
        ASSERT_EQ(parts.size(), key == exercise::KeyStyle::Compact ? 4u : 6u);
        int blank = 0;
        for (const auto& page : pages)
            blank += page.page == 0;
        // Parts of 1, 1, 2 and 1 pages have three odd lengths, and the last one needs no blank
        // behind it, which leaves 2. The parts then start on pages 1, 3, 5 and 7, with blanks on
        // pages 2 and 4.
        int needed = 0;
        for (const auto& part : parts) {
            EXPECT_EQ(part.firstPage % 2, 1) << "part from page " << part.firstPage;
            needed += part.pages % 2;
        }
        // A blank page after each part of odd length but the last.
        EXPECT_EQ(blank, needed - parts.back().pages % 2);
        EXPECT_EQ(pages.size(), plain.size() + blank);
        // Without duplex no page may be blank. The size comparison above relies on this, as it
        // takes the blanks to be the only difference between the two documents.
        for (const auto& page : plain)
            EXPECT_NE(page.page, 0);
    }
}

TEST_F(SheetDocumentTest, QuestionsAndKeysPrintAlone)
{
    bank::RandomEngine engine(4);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 30, 3, engine);
    const auto textsOf = [this, &set](exercise::SheetParts parts) {
        exercise::SheetLayout layout;
        layout.parts = parts;
        return fixtures::pdfPageTexts(writePdf(set, exercise::Paper::Letter, {}, layout));
    };
    const auto both = textsOf(exercise::SheetParts::Both);
    const auto questions = textsOf(exercise::SheetParts::Questions);
    const auto keys = textsOf(exercise::SheetParts::Keys);
    ASSERT_FALSE(questions.isEmpty());
    ASSERT_FALSE(keys.isEmpty());
    // Page texts include the headers, so this holds only while pages are numbered within their
    // part. Numbers running through the document would differ between keys printed alone and keys
    // behind the questions.
    EXPECT_EQ(questions + keys, both);
    for (const auto& page : questions)
        EXPECT_FALSE(page.contains(QStringLiteral("Answer key")));
    for (const auto& page : keys)
        EXPECT_TRUE(simplified(page).contains(QStringLiteral("Answer key Version ")));
}

// The compact key of a class: the prepositions of the full key, version by
// version, in blocks that stay whole on a page.
TEST_F(SheetDocumentTest, CompactKeyHoldsTheFullKeysPrepositionsOnFewPages)
{
    constexpr int kVersions = 30;
    bank::RandomEngine engine(30);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, kVersions, engine);
    const SheetTexts texts;
    // The default layout prints questions and full keys, and these parts are the reference for the
    // compact key: index version - 1 for the questions and kVersions + version - 1 for the
    // matching key.
    const auto full = partsOf(pagesOf(writePdf(set)), texts.title, 20);
    ASSERT_EQ(full.size(), 2u * kVersions);

    exercise::SheetLayout layout;
    layout.parts = exercise::SheetParts::Keys;
    layout.key = exercise::KeyStyle::Compact;
    const auto pages = pagesOf(writePdf(set, exercise::Paper::A4, texts, layout));
    EXPECT_LE(pages.size(), 6u);
    const QRegularExpression heading(QRegularExpression::escape(texts.title) +
                                     QStringLiteral(" Version (\\d+) of 30 "));
    // An answer runs lazily up to the next number or the end: "1. in, at 2. on" gives "in, at" for
    // 1 and "on" for 2. Answers within one sentence are split at ", " further down, so "in front
    // of" stays whole.
    const QRegularExpression item(QStringLiteral("(\\d+)\\. (.+?)(?= \\d+\\. |$)"));
    int next = 1;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const auto& page = pages[k];
        EXPECT_TRUE(page.key);
        // Pages of the compact key hold several versions, so their header names none; the versions
        // stand in the headings of the blocks instead.
        EXPECT_EQ(page.version, 0);
        EXPECT_EQ(page.page, static_cast<int>(k) + 1);
        EXPECT_EQ(page.pages, static_cast<int>(pages.size()));
        // split() drops the headings and globalMatch() finds the same ones, so the loop below
        // takes a block and its version number in step.
        const auto blocks = page.body.split(heading);
        auto versions = heading.globalMatch(page.body);
        // The piece before the first heading must be empty. Anything there would be the rest of a
        // block begun on the page before.
        EXPECT_TRUE(blocks.constFirst().isEmpty()) << page.body.toStdString();
        for (const auto& block : blocks.mid(1)) {
            ASSERT_TRUE(versions.hasNext());
            const int version = versions.next().captured(1).toInt();
            EXPECT_EQ(version, next++);
            // The expectation above has already recorded a wrong number. Skipping the block keeps
            // it from being used as an index into the parts and the set.
            if (version < 1 || version > kVersions) continue;
            const auto prepositions =
                keyPrepositions(full[version - 1], full[kVersions + version - 1]);
            // Each version's total closes its block.
            static const QRegularExpression total(
                QStringLiteral(" Version (\\d+): (\\d+) blanks$"));
            const auto closing = total.match(block.trimmed());
            ASSERT_TRUE(closing.hasMatch()) << block.toStdString();
            EXPECT_EQ(closing.captured(1).toInt(), version);
            EXPECT_EQ(closing.captured(2).toInt(), exercise::blankCount(set[version - 1]));
            std::vector<QStringList> compact;
            int number = 0;
            // The total is cut off before the answers are read. Otherwise the item pattern, which
            // ends the last answer at the end of the text, would take "Version 3: 24 blanks" as
            // part of it.
            for (const auto& match :
                 item.globalMatch(block.trimmed().left(closing.capturedStart()))) {
                EXPECT_EQ(match.captured(1).toInt(), ++number);
                compact.push_back(match.captured(2).split(QStringLiteral(", ")));
            }
            // The whole block on this page: all 20 answers.
            EXPECT_EQ(compact, prepositions) << "version " << version;
        }
    }
    // Blocks were counted across all pages, so 31 here means that versions 1 to 30 each appeared
    // once and in order.
    EXPECT_EQ(next, kVersions + 1);
}

TEST_F(SheetDocumentTest, WordBoxListsTheVersionsPrepositionsOnce)
{
    bank::RandomEngine engine(12);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 4, engine);
    exercise::SheetLayout layout;
    layout.wordBox = true;
    const SheetTexts texts;
    const auto path = writePdf(set, exercise::Paper::Letter, texts, layout);
    const auto parts = partsOf(pagesOf(path), texts.title, 20);
    ASSERT_EQ(parts.size(), 8u);
    const auto layouts = fixtures::pdfPageTexts(path);
    for (int version = 0; version < 4; ++version) {
        SCOPED_TRACE(version + 1);
        // The set removes duplicates and sorts, and the words go in as lower case, so it gives the
        // box as it should be printed: each preposition once, in order, without the capital of a
        // sentence's first word.
        std::set<QString> asked;
        for (const auto& words : keyPrepositions(parts[version], parts[4 + version])) {
            for (const auto& word : words)
                asked.insert(word.toLower());
        }
        // Between the name line and the first sentence, words apart by wide gaps.
        const auto page = layouts.value(parts[version].firstPage - 1);
        // The box is what lies between the end of the score line and the line that starts with "1.
        // ". If no such line is found, end is -1 and the assertion stops the test before the text
        // is cut.
        const auto start = page.indexOf(u'\n', page.indexOf(QStringLiteral("Score:")));
        const auto end = page.indexOf(QRegularExpression(QStringLiteral("\\n +1\\. ")));
        ASSERT_GT(end, start);
        // Only two or more blanks or a line break separate entries, so the single blanks inside
        // "in front of" do not break it up.
        const auto box =
            page.mid(start, end - start)
                .split(QRegularExpression(QStringLiteral("\\s{2,}|\\n")), Qt::SkipEmptyParts);
        EXPECT_EQ(box, QStringList(asked.begin(), asked.end()));
    }
    // Without the option there is no box.
    const auto plain = fixtures::pdfPageTexts(writePdf(set, exercise::Paper::Letter, texts));
    EXPECT_TRUE(
        plain.value(0).contains(QRegularExpression(QStringLiteral("Score: _+ / \\d+\\s+1\\. "))));
}

// Words of the fixture's long sentence, and one word too long for any line.
const QString kLongWord = QString(120, u'x') + QStringLiteral("end");

// Builds a sentence of first, the given number of filler words and last, with the blank in place
// of the middle filler. For words = 90 that is word45, which leaves 89 fillers. It needs at least
// 2 words: for 1 the middle is 0, which the loop never reaches, and the template would have no
// blank.
QString longTemplate(int words, const QString& first, const QString& last)
{
    QStringList text{first};
    for (int w = 1; w <= words; ++w)
        text << (w == words / 2 ? QStringLiteral("[in]") : QStringLiteral("word%1").arg(w));
    text << last;
    return text.join(u' ');
}

// Every word inside the margins of its page.
void expectWithinMargins(const fixtures::PdfBoxes& boxes)
{
    // Word boxes are in points with y growing downwards from the top of the page, while the
    // margins are in millimetres. Half a point is allowed on each side for rounding.
    const double millimetre = 72 / 25.4;
    const auto& margins = exercise::kSheetMargins;
    for (const auto& word : boxes.words) {
        const auto [width, height] = boxes.pageSizes.at(word.page);
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_GE(word.xMin, margins.left() * millimetre - 0.5);
        EXPECT_LE(word.xMax, width - margins.right() * millimetre + 0.5);
        EXPECT_GE(word.yMin, margins.top() * millimetre - 0.5);
        EXPECT_LE(word.yMax, height - margins.bottom() * millimetre + 0.5);
    }
}

TEST_F(SheetDocumentTest, LongSentencesWrapWithinTheMarginsWithoutLosingWords)
{
    const auto sentence = longTemplate(90, QStringLiteral("Begin"), kLongWord);
    const fixtures::FixtureBank fixture({sentence.toStdString()});
    bank::RandomEngine engine(1);
    const auto set = exercise::drawClassSet(fixture.bank(), 1, 1, engine);
    for (const auto paper : {exercise::Paper::A4, exercise::Paper::Letter}) {
        const auto path = writePdf(set, paper);
        const auto layout = layoutText(path);
        const auto parts = partsOf(pagesOf(path), SheetTexts().title, 1);
        ASSERT_EQ(parts.size(), 2u);
        // The long word breaks where it must; no other word is cut.
        auto printed = parts[1].entries.value(0);
        const auto expected = QString::fromStdString(set[0][0].answer);
        // The long word is broken over lines, and joining the lines again puts blanks into it, so
        // both texts are compared without any blanks. The next check keeps the blanks and covers
        // the text before the long word, where a cut in another word would show.
        EXPECT_EQ(printed.remove(u' '), QString(expected).remove(u' '));
        EXPECT_TRUE(parts[1].entries.value(0).startsWith(
            expected.left(expected.indexOf(QStringLiteral("xxx")))));
        // The 89 numbered fillers appear once in the question and once in the key. The check after
        // it wants them on more than 6 lines in all, which proves that the sentence did wrap.
        EXPECT_EQ(layout.count(QStringLiteral("word")), 2 * 89);
        EXPECT_GT(layout.split(u'\n').filter(QStringLiteral("word")).size(), 2 * 3);

        const auto boxes = fixtures::pdfBoxes(path);
        ASSERT_EQ(boxes.pageSizes.size(), 2u);
        expectWithinMargins(boxes);
    }
}

TEST_F(SheetDocumentTest, ASentenceIsNeverSplitAcrossPages)
{
    std::vector<std::string> templates;
    for (int k = 1; k <= 30; ++k) {
        // Lengths run from 25 to 31 fillers, so sentences do not all take the same room and page
        // ends fall at different places.
        templates.push_back(longTemplate(25 + k % 7, QStringLiteral("start%1").arg(k),
                                         QStringLiteral("finish%1").arg(k))
                                .toStdString());
    }
    const fixtures::FixtureBank fixture(templates);
    bank::RandomEngine engine(3);
    const auto boxes =
        fixtures::pdfBoxes(writePdf(exercise::drawClassSet(fixture.bank(), 30, 1, engine)));
    ASSERT_GE(boxes.pageSizes.size(), 4u);  // the questions and the key each need pages
    expectWithinMargins(boxes);
    std::map<QString, std::set<int>> pagesOf;
    for (const auto& word : boxes.words) {
        // Both ends of a sentence lead to one entry: "Start12" loses its first 5 characters,
        // "finish12." its first 6 and the closing punctuation, and both become "s12". The first
        // word may be printed with a capital, hence the two spellings.
        if (word.text.startsWith(QStringLiteral("start")) ||
            word.text.startsWith(QStringLiteral("Start")))
            pagesOf[word.text.mid(5).prepend(u's')].insert(word.page);
        if (word.text.startsWith(QStringLiteral("finish")))
            pagesOf[word.text.mid(6).chopped(1).prepend(u's')].insert(word.page);
    }
    ASSERT_EQ(pagesOf.size(), 30u);
    for (const auto& [sentence, pages] : pagesOf) {
        // Once as a question and once in the key, each whole on one page.
        EXPECT_EQ(pages.size(), 2u) << sentence.toStdString();
    }
}

TEST_F(SheetDocumentTest, PaperSizes)
{
    const fixtures::FixtureBank fixture({"Stay [at] home"});
    bank::RandomEngine engine(1);
    const auto set = exercise::drawClassSet(fixture.bank(), 1, 1, engine);
    // Sizes in points: A4 is 210 by 297 mm, about 595.3 by 841.9, and Letter is 8.5 by 11 inches,
    // exactly 612 by 792. The tolerance of 1 covers the rounding.
    const std::pair<exercise::Paper, std::pair<double, double>> cases[] = {
        {exercise::Paper::A4, {595, 842}}, {exercise::Paper::Letter, {612, 792}}};
    for (const auto& [paper, size] : cases) {
        const auto boxes = fixtures::pdfBoxes(writePdf(set, paper));
        ASSERT_EQ(boxes.pageSizes.size(), 2u);
        for (const auto& [width, height] : boxes.pageSizes) {
            EXPECT_NEAR(width, size.first, 1);
            EXPECT_NEAR(height, size.second, 1);
        }
    }
    const std::pair<const char*, exercise::Paper> locales[] = {
        {"en_US", exercise::Paper::Letter},
        {"en_GB", exercise::Paper::A4},
        {"de_DE", exercise::Paper::A4},
        {"C", exercise::Paper::A4},
        // Metric, and on Letter all the same.
        {"en_CA", exercise::Paper::Letter},
        {"es_MX", exercise::Paper::Letter},
        {"fr_FR", exercise::Paper::A4}};
    for (const auto& [name, paper] : locales)
        EXPECT_EQ(exercise::defaultPaper(QLocale(QString::fromLatin1(name))), paper) << name;
}

// The teacher's lines, type and spacing, where the pupils and the reader of
// the PDF see them.
TEST_F(SheetDocumentTest, TeachersLinesTypeAndRoom)
{
    bank::RandomEngine engine(8);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 2, engine);
    SheetTexts texts;
    texts.instructions = QStringLiteral("Fill in the prepositions.");
    texts.school = QStringLiteral("Hill School, class 4b");
    const auto pages = fixtures::pdfPageTexts(writePdf(set, exercise::Paper::A4, texts));
    ASSERT_EQ(pages.size(), 4u);
    for (int k = 0; k < 2; ++k) {
        const auto lines = pages[k].split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines[0].trimmed(), texts.school);
        EXPECT_TRUE(lines[1].trimmed().startsWith(texts.title)) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].trimmed().startsWith(QStringLiteral("Name:")));
        EXPECT_EQ(lines[3].trimmed(), texts.instructions);
    }
    for (int k = 2; k < 4; ++k) {
        EXPECT_FALSE(pages[k].contains(texts.school)) << "the school line is the questions'";
        EXPECT_FALSE(pages[k].contains(texts.instructions));
    }

    // The height of the sentences' words and the distance between numbers.
    const auto measure = [&](const exercise::SheetLayout& layout) {
        const auto path = writePdf(set, exercise::Paper::A4, {}, layout);
        const auto boxes = fixtures::pdfBoxes(path);
        double wordHeight = 0;
        std::vector<double> numbers;
        for (const auto& word : boxes.words) {
            if (word.page != 0) continue;
            if (word.text == QStringLiteral("1.") || word.text == QStringLiteral("2."))
                numbers.push_back(word.yMin);
            if (word.text == QStringLiteral("the")) wordHeight = word.yMax - word.yMin;
        }
        EXPECT_EQ(numbers.size(), 2u);
        const auto fonts = popplerOutput(QStringLiteral("pdffonts"), {}, path);
        // The expectation above does not end the lambda, so the size is tested again before the
        // two numbers are used.
        return std::tuple{wordHeight, numbers.size() == 2 ? numbers[1] - numbers[0] : 0.0, fonts};
    };
    const auto [normalHeight, normalStep, normalFonts] = measure({});
    exercise::SheetLayout larger;
    larger.type = {QStringLiteral("DejaVu Serif"), 14};
    const auto [largerHeight, largerStep, largerFonts] = measure(larger);
    // The expected ratio, 14 / 11 or about 1.27, takes the default body type to be 11 pt.
    EXPECT_NEAR(largerHeight / normalHeight, 14.0 / 11.0, 0.05);
    // The blank after the name ends the column in the pdffonts table, so this finds the regular
    // face and not a name that goes on, such as a bold one. Without the blank, as in the next
    // line, no serif face at all may appear.
    EXPECT_TRUE(normalFonts.contains(QStringLiteral("DejaVuSans ")));
    EXPECT_FALSE(normalFonts.contains(QStringLiteral("DejaVuSerif")));
    EXPECT_TRUE(largerFonts.contains(QStringLiteral("DejaVuSerif ")));
    EXPECT_FALSE(largerFonts.contains(QStringLiteral("DejaVuSans ")));
    exercise::SheetLayout roomy;
    roomy.moreRoom = true;
    const auto [roomyHeight, roomyStep, roomyFonts] = measure(roomy);
    // More room changes the spacing alone: the type stays exactly as high, while the step between
    // sentences grows by more than a fifth.
    EXPECT_EQ(roomyHeight, normalHeight);
    EXPECT_GT(roomyStep, normalStep * 1.2);
}

// One version a page in the first type; in a larger one, how many pages a
// version of 20 takes is what the README tells teachers.
TEST_F(SheetDocumentTest, VersionsOfTwentyOnTheirPagesAtEachSize)
{
    bank::RandomEngine engine(14);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 10, engine);
    SheetTexts texts;
    texts.instructions = QStringLiteral("Fill in the prepositions.");
    texts.school = QStringLiteral("Hill School, class 4b");
    // The last number is the total for all 10 versions: 10 pages are one each, 20 are two each.
    // The school and instructions lines are set because they take height from the sentences.
    const std::tuple<double, bool, int> cases[] = {{11, false, 10}, {14, false, 20}};
    for (const auto& [points, more, pages] : cases) {
        SCOPED_TRACE(points);
        exercise::SheetLayout layout;
        layout.parts = exercise::SheetParts::Questions;
        layout.type.bodyPt = points;
        layout.moreRoom = more;
        EXPECT_EQ(fixtures::pdfPageTexts(writePdf(set, exercise::Paper::A4, texts, layout)).size(),
                  static_cast<qsizetype>(pages));
    }
}

// A title longer than a line wraps, whole, on every page of every part.
TEST_F(SheetDocumentTest, LongTitlesWrapWholeOnEveryPage)
{
    bank::RandomEngine engine(3);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 2, engine);
    SheetTexts texts;
    QStringList words;
    for (int k = 1; k <= 24; ++k)
        words << QStringLiteral("Chapter%1").arg(k);
    texts.title = words.join(u' ');
    for (const auto key : {exercise::KeyStyle::Sentences, exercise::KeyStyle::Compact}) {
        exercise::SheetLayout layout;
        layout.key = key;
        const auto pages =
            fixtures::pdfPageTexts(writePdf(set, exercise::Paper::A4, texts, layout));
        ASSERT_GE(pages.size(), 3);
        for (const auto& page : pages) {
            for (const auto& word : words) {
                // The word boundaries keep "Chapter1" from being found inside "Chapter10" to
                // "Chapter19", which would hide a missing first word.
                EXPECT_TRUE(page.contains(
                    QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b"))))
                    << word.toStdString() << " missing from\n"
                    << page.toStdString();
            }
            // U+2026 is the ellipsis character; finding it would mean that a title was shortened
            // instead of wrapped.
            EXPECT_FALSE(page.contains(QChar(0x2026)));
        }
    }
}

// The seed a set was drawn from, on its keys' pages and in its keywords, in
// a PDF whose cross-references still lead to its objects.
TEST_F(SheetDocumentTest, SeedOnTheKeysAndInTheKeywords)
{
    bank::RandomEngine engine(48213);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), 20, 3, engine);
    for (const auto key : {exercise::KeyStyle::Sentences, exercise::KeyStyle::Compact}) {
        exercise::SheetLayout layout;
        layout.key = key;
        // The set is already drawn, so this value has no influence on the sentences; it is only
        // what gets printed and stored.
        layout.seed = 48213;
        const auto path = writePdf(set, exercise::Paper::A4, {}, layout);
        // Run directly rather than through popplerOutput to read standard error by itself: pdfinfo
        // reports damaged cross-references there, so that output must be empty.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_EQ(info.readAllStandardError(), QByteArray());
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QRegularExpression(QStringLiteral("^Keywords: +seed 48213$"),
                                                     QRegularExpression::MultilineOption)));
        const auto pages = fixtures::pdfPageTexts(path);
        ASSERT_GE(pages.size(), 4);
        for (qsizetype k = 0; k < pages.size(); ++k) {
            // Each of the three versions of 20 sentences takes one questions page, so the keys
            // start at index 3. The check requires the seed as the last line of every key page and
            // forbids it there on the questions pages.
            const bool keyPage = k >= 3;
            EXPECT_EQ(pages[k].trimmed().endsWith(QStringLiteral("\nSeed 48213")), keyPage)
                << pages[k].toStdString();
        }
    }
    // Without a seed in the layout the document must have no keywords entry at all, not an empty
    // one.
    const auto info = popplerOutput(QStringLiteral("pdfinfo"), {}, writePdf(set));
    EXPECT_FALSE(info.contains(QStringLiteral("Keywords"))) << info.toStdString();
}

}  // namespace
