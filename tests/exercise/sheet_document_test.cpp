/*
 * Checks printed class sets by writing the PDF to a temporary file and reading it back with the
 * Poppler command line tools. The text is cut into parts and numbered entries by partsOf, while
 * other tools report bold runs, fonts and the positions of words. A set prints the questions parts
 * of all versions first and then the keys, so with n versions the key to part k is part k + n. The
 * headings in SheetTexts are what partsOf looks for, so it must be given the same texts as
 * writePdf.
 */
#include "exercise/sheet_document.h"

#include "bank/bank.h"
#include "tests/support/fixture_bank.h"
#include "tests/support/pdf_text.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace quorvel;
using exercise::SheetTexts;
using fixtures::popplerOutput;

// Turns each run of white space into one blank and trims the ends, so line wraps and layout
// columns do not affect comparisons.
QString simplified(const QString& text)
{
    return text.simplified();
}

// One questions part or key as pdftotext reads it, over all its pages.
struct Part {
    bool key = false;
    QString text;         // the part's words, blanks collapsed
    QStringList entries;  // the numbered sentences, numbers cut off
};

// Splits the numbered sentences 1 to count off a part's text.
QStringList entriesOf(const QString& text, int count)
{
    QStringList entries;
    // Each marker begins with a blank, so without the padding number 1 would be missed at the very
    // start of the text.
    const QString padded = u' ' + text + u' ';
    auto at = padded.indexOf(QStringLiteral(" 1. "));
    for (int number = 1; number <= count && at >= 0; ++number) {
        const QString marker = QStringLiteral(" %1. ").arg(number);
        const auto start = at + marker.size();
        // The search goes on behind the current number, so the entries come out in order. When the
        // next number is not found, the entry takes the rest of the text and the loop ends, which
        // is also how the last entry gets its end.
        at = padded.indexOf(QStringLiteral(" %1. ").arg(number + 1), start);
        entries << padded.mid(start, (at < 0 ? padded.size() : at) - start).trimmed();
    }
    return entries;
}

// Parts start on a page whose first line is the title or the key heading.
std::vector<Part> partsOf(const QString& layout, const SheetTexts& texts, int count)
{
    std::vector<Part> parts;
    // pdftotext puts a form feed after each page, which would leave an empty piece at the end.
    for (const auto& page : layout.split(u'\f', Qt::SkipEmptyParts)) {
        const auto lines = page.split(u'\n', Qt::SkipEmptyParts);
        if (lines.isEmpty()) continue;
        const auto first = lines.constFirst().trimmed();
        // A page with neither heading on its first line continues the part before it.
        if (first == texts.title || first == texts.key)
            parts.push_back({first == texts.key, {}, {}});
        // Text before the first heading belongs to no part. The empty result then fails the
        // callers' check of the number of parts.
        if (parts.empty()) return {};
        parts.back().text += u' ' + page;
    }
    // The entries are split only after the last page, because a part and even its numbering can
    // run over several pages.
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
    // The fixed pieces are escaped so that a full stop matches only itself. A question reading
    // Stay, writing line, home. then takes "at" out of "Stay at home."
    for (const auto& piece : question.split(writingLine))
        pieces << QRegularExpression::escape(piece);
    const QRegularExpression pattern(u'^' + pieces.join(QStringLiteral("(.+?)")) + u'$');
    const auto match = pattern.match(answer);
    // Fewer than two pieces means the question had no writing line, so even a match would say
    // nothing about blanks.
    if (!match.hasMatch() || pieces.size() < 2) return std::nullopt;
    // Element 0 is the whole match; the groups after it are the fillers from left to right.
    return match.capturedTexts().mid(1);
}

// Returns the bold pieces in the order pdftohtml prints them. Apostrophes arrive as entities and
// are turned back, so the runs compare with plain text.
QStringList boldRuns(const QString& pdfPath)
{
    const auto xml = popplerOutput(
        QStringLiteral("pdftohtml"),
        {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout")}, pdfPath);
    QStringList runs;
    // The lazy group stops at the first closing tag, so two runs on one line stay separate.
    static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"));
    for (const auto& match : bold.globalMatch(xml))
        runs << match.captured(1).replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    return runs;
}

// The temporary folder is deleted together with the fixture, and the counter gives each PDF a name
// of its own, so one test can write several.
class SheetDocumentTest : public ::testing::Test {
public:
    QTemporaryDir folder;

    QString writePdf(const exercise::ClassSet& set, exercise::Paper paper = exercise::Paper::A4,
                     const SheetTexts& texts = {})
    {
        const auto path = folder.filePath(QStringLiteral("sheet-%1.pdf").arg(++written_));
        const auto bytes = exercise::classSetPdf(set, paper, texts);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope at the return, before a caller
        // hands the path to a Poppler tool.
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // The layout option keeps the lines as they stand on the page, which partsOf needs to find a
    // heading alone on the first line.
    static QString layoutText(const QString& path)
    {
        return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, path);
    }

private:
    int written_ = 0;
};

TEST_F(SheetDocumentTest, ClassSetHasEveryQuestionsPartThenEveryKey)
{
    constexpr int kVersions = 3;
    constexpr int kCount = 25;  // more than a page of questions
    bank::RandomEngine engine(2024);
    const auto set = exercise::drawClassSet(bank::sentenceBank(), kCount, kVersions, engine);
    const auto path = writePdf(set);
    const SheetTexts texts;
    const auto parts = partsOf(layoutText(path), texts, kCount);
    ASSERT_EQ(parts.size(), 2u * kVersions);

    QStringList expectedBold;
    for (int k = 0; k < 2 * kVersions; ++k) {
        const auto& part = parts[k];
        // Parts 0 to 2 are questions and 3 to 5 are keys, so part 4 belongs to version 1, printed
        // as "Version 2 of 3".
        const int version = k % kVersions;
        SCOPED_TRACE(QStringLiteral("part %1").arg(k).toStdString());
        EXPECT_EQ(part.key, k >= kVersions);
        EXPECT_TRUE(part.text.contains(QStringLiteral("Version %1 of 3").arg(version + 1)));
        EXPECT_EQ(part.text.contains(QStringLiteral("Name: ")), !part.key);
        EXPECT_EQ(part.text.contains(QStringLiteral("Date: ")), !part.key);
        ASSERT_EQ(part.entries.size(), kCount);
        for (int i = 0; i < kCount; ++i) {
            const auto& drawn = set[version][i];
            const auto printed = part.entries[i];
            if (part.key) {
                EXPECT_EQ(printed, simplified(QString::fromStdString(drawn.answer)));
                // The key is held against the printed questions of the same version, so keys in
                // the wrong order fail here. What fills the writing lines is what must be bold.
                const auto fillers = fillersOf(parts[version].entries[i], printed);
                ASSERT_TRUE(fillers) << printed.toStdString();
                expectedBold << *fillers;
            } else {
                // Each blank is a writing line, longer than the text file's.
                auto asBlanks = printed;
                asBlanks.replace(QRegularExpression(QStringLiteral("_{10,}")),
                                 QStringLiteral("________"));
                EXPECT_EQ(asBlanks, simplified(QString::fromStdString(drawn.question)));
            }
        }
    }
    // Only the headings and the prepositions of the keys are bold.
    QStringList bold = boldRuns(path);
    // The parts bring several copies of each heading, and all must go before the lists can be
    // compared.
    bold.removeAll(texts.title);
    bold.removeAll(texts.key);
    EXPECT_EQ(bold, expectedBold);

    const auto fonts = popplerOutput(QStringLiteral("pdffonts"), {}, path).split(u'\n');
    ASSERT_GT(fonts.size(), 3);
    // pdffonts prints two header lines, and the split leaves an empty string after the last line
    // break. Of n strings n - 3 are fonts, starting at index 2, and more than 3 strings mean at
    // least one font.
    for (const auto& row : fonts.mid(2, fonts.size() - 3)) {
        // name, type..., encoding, then emb sub uni
        EXPECT_TRUE(row.contains(QRegularExpression(QStringLiteral(" yes +(yes|no) +(yes|no) "))))
            << row.toStdString();
    }
}

TEST_F(SheetDocumentTest, VersionsDifferAndNoneRepeatsATemplate)
{
    // Every template gives a sentence of its own, so repeats show in the text.
    const auto fixture = fixtures::FixtureBank::numbered(40);
    constexpr int kVersions = 4;
    bank::RandomEngine engine(5);
    const auto set = exercise::drawClassSet(fixture.bank(), 20, kVersions, engine);
    SheetTexts texts;
    texts.title = QStringLiteral("Präpositionen");
    texts.name = QStringLiteral("Vorname:");
    texts.date = QStringLiteral("Datum:");
    // %1 takes the version and %2 the number of versions, as in "Fassung 2 von 4".
    texts.version = QStringLiteral("Fassung %1 von %2");
    texts.key = QStringLiteral("Lösungen");
    const auto parts = partsOf(layoutText(writePdf(set, exercise::Paper::A4, texts)), texts, 20);
    ASSERT_EQ(parts.size(), 2u * kVersions);
    std::set<QStringList> orders;
    for (int k = 0; k < kVersions; ++k) {
        const auto& part = parts[k];
        EXPECT_TRUE(part.text.contains(QStringLiteral("Fassung %1 von 4").arg(k + 1)));
        EXPECT_TRUE(
            parts[k + kVersions].text.contains(QStringLiteral("Fassung %1 von 4").arg(k + 1)));
        EXPECT_TRUE(part.text.contains(QStringLiteral("Vorname:")));
        EXPECT_TRUE(part.text.contains(QStringLiteral("Datum:")));
        // The search is case-sensitive, so the "name:" inside "Vorname:" does not count.
        EXPECT_FALSE(part.text.contains(QStringLiteral("Name:")));
        ASSERT_EQ(part.entries.size(), 20);
        const std::set<QString> distinct(part.entries.begin(), part.entries.end());
        EXPECT_EQ(distinct.size(), 20u) << "a template repeats in version " << k + 1;
        // Whole lists are compared, so two versions with the same questions in the same order
        // would collapse into one element.
        orders.insert(part.entries);
    }
    EXPECT_EQ(orders.size(), std::size_t{kVersions});
}

// Words of the fixture's long sentence, and one word too long for any line.
const QString kLongWord = QString(120, u'x') + QStringLiteral("end");

// Joins first, the numbered words and last, with the middle word replaced by the blank: of 90
// words, number 45 becomes [in] and 89 remain.
QString longTemplate(int words, const QString& first, const QString& last)
{
    QStringList text{first};
    for (int w = 1; w <= words; ++w)
        text << (w == words / 2 ? QStringLiteral("[in]") : QStringLiteral("word%1").arg(w));
    text << last;
    return text.join(u' ');
}

// Every word inside the 20 mm margins of its page.
void expectWithinMargins(const fixtures::PdfBoxes& boxes)
{
    // Positions are in points, 72 to the inch, so 20 mm is about 56.7. The checks below allow half
    // a point on each side.
    const double margin = 20 / 25.4 * 72;
    for (const auto& word : boxes.words) {
        const auto [width, height] = boxes.pageSizes.at(word.page);
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_GE(word.xMin, margin - 0.5);
        EXPECT_LE(word.xMax, width - margin + 0.5);
        EXPECT_GE(word.yMin, margin - 0.5);
        EXPECT_LE(word.yMax, height - margin + 0.5);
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
        const auto parts = partsOf(layout, {}, 1);
        ASSERT_EQ(parts.size(), 2u);
        // The long word breaks where it must; no other word is cut.
        auto printed = parts[1].entries.value(0);
        const auto expected = QString::fromStdString(set[0][0].answer);
        // Where the long word breaks, the line end has become a blank inside it. Without blanks on
        // both sides only the letters and their order count.
        EXPECT_EQ(printed.remove(u' '), QString(expected).remove(u' '));
        // Before the long word the blanks do count, so no earlier word may be cut or joined.
        EXPECT_TRUE(parts[1].entries.value(0).startsWith(
            expected.left(expected.indexOf(QStringLiteral("xxx")))));
        // Each of the 89 numbered words stands once in the question and once in the key.
        EXPECT_EQ(layout.count(QStringLiteral("word")), 2 * 89);
        // More than six lines with such words over the two parts show that the sentence really
        // wraps.
        EXPECT_GT(layout.split(u'\n').filter(QStringLiteral("word")).size(), 2 * 3);

        const auto boxes = fixtures::pdfBoxes(path);
        ASSERT_EQ(boxes.pageSizes.size(), 2u);
        expectWithinMargins(boxes);
    }
}

TEST_F(SheetDocumentTest, ASentenceIsNeverSplitAcrossPages)
{
    std::vector<std::string> templates;
    // The templates have 25 to 31 middle words, so sentences of different heights meet the page
    // ends.
    for (int k = 1; k <= 30; ++k) {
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
    // Maps each sentence to the pages holding its first or last word. "Start7" loses five letters,
    // "finish7." loses six and its full stop, and both end up under "s7".
    std::map<QString, std::set<int>> pagesOf;
    for (const auto& word : boxes.words) {
        if (word.text.startsWith(QStringLiteral("start")) ||
            word.text.startsWith(QStringLiteral("Start")))
            pagesOf[word.text.mid(5).prepend(u's')].insert(word.page);
        if (word.text.startsWith(QStringLiteral("finish")))
            pagesOf[word.text.mid(6).chopped(1).prepend(u's')].insert(word.page);
    }
    ASSERT_EQ(pagesOf.size(), 30u);
    // A sentence split over a page end would have its first and last word on different pages,
    // which adds a third page to its set.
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
    // Sizes are in points: A4 is 210 by 297 mm, which is not a whole number of points, so the
    // check allows a difference of 1. Letter is 8.5 by 11 inches, exactly 612 by 792.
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
    // The territory decides, not the language: en_US and en_GB lead to different papers.
    const std::pair<const char*, exercise::Paper> locales[] = {{"en_US", exercise::Paper::Letter},
                                                               {"en_GB", exercise::Paper::A4},
                                                               {"de_DE", exercise::Paper::A4}};
    for (const auto& [name, paper] : locales)
        EXPECT_EQ(exercise::defaultPaper(QLocale(QString::fromLatin1(name))), paper) << name;
}

}  // namespace
