/*
 * Paints a class set on a paged Qt device, be it a printer or a PDF writer. paintClassSet goes
 * through the set twice, first for the question sheets and then for the keys, so the keys lie
 * together at the end. All text passes through one SheetPainter, which keeps the vertical position
 * and moves it down with each call, so calls must come in reading order after startPage. Page size
 * and margins must be set beforehand, because the painter reads the printable size only once.
 */
#include "exercise/sheet_document.h"

#include "drill/correction.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <optional>
#include <stdexcept>

namespace quorvel::exercise {
namespace {

// Must match the context in the translation files; otherwise translate returns the source text
// unchanged.
constexpr const char* kTextsContext = "quorvel::exercise::SheetTexts";
constexpr double kMarginMm = 20;
constexpr double kBodyPt = 12;
constexpr double kTitlePt = 16;
// Room between the lines of a question to write in, and of a key to read.
constexpr double kQuestionLeading = 1.7;
constexpr double kKeyLeading = 1.25;
constexpr double kEntryGapPt = 6;
// About 30 mm at the body size: room for "in front of" by hand.
const QString kWritingLine(14, u'_');
const QString kNameLine(28, u'_');
const QString kDateLine(16, u'_');

QFont sheetFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Ligatures would reach copied and extracted text as single characters.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString writingLines(const std::string& question)
{
    // Relies on the long blanks that drawExercise asks for; a sentence without that text passes
    // through unchanged.
    return fromUtf8(question).replace(QString::fromLatin1(bank::kLongBlankText), kWritingLine);
}

// The prepositions of the complete sentence, in bold.
QList<QTextLayout::FormatRange> prepositionsInBold(const bank::Question& entry)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QList<QTextLayout::FormatRange> ranges;
    // The typed answer is left empty because only the places of the blanks matter here, not the
    // verdict on them.
    const auto correction =
        drill::checkBlanks(entry.question, entry.answer, "", bank::kLongBlankText);
    for (const auto& blank : correction.blanks) {
        // start and length count UTF-8 bytes, but a FormatRange counts UTF-16 units, so both are
        // measured again after conversion. In "Café at" the word "at" starts at byte 6 but at unit
        // 5.
        const auto before = std::string_view(entry.answer).substr(0, blank.start);
        const auto word = std::string_view(entry.answer).substr(blank.start, blank.length);
        ranges.append({static_cast<int>(fromUtf8(before).size()),
                       static_cast<int>(fromUtf8(word).size()), bold});
    }
    return ranges;
}

// Lays out text top to bottom on the pages of one device.
class SheetPainter {
public:
    explicit SheetPainter(QPagedPaintDevice& device)
        : device_(device),
          painter_(&device),
          width_(device.width()),
          height_(device.height()),
          pixelsPerPt_(device.logicalDpiY() / 72.0)
    {
        // A printer that cannot start would otherwise print nothing, silently.
        if (!painter_.isActive()) throw std::runtime_error("Unable to start the printer");
    }

    void startPage()
    {
        // A paged device begins with its first page open; asking for one at the first call would
        // leave a blank page in front.
        if (started_) device_.newPage();
        started_ = true;
        y_ = 0;
    }

    void skip(double points) { y_ += points * pixelsPerPt_; }

    // Wraps to the page width but does not look at the room left below, so it suits the headings
    // at the top of a page.
    void line(const QString& text, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft)
    {
        QTextLayout layout(text, font, &device_);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        const double height = lay(layout, width_, 1.0);
        layout.draw(&painter_, QPointF(0, y_));
        y_ += height;
    }

    // A numbered sentence, its lines hanging beside the number, moved whole
    // to the next page when the rest of this one is too short.
    void entry(int number, const QString& text, const QList<QTextLayout::FormatRange>& formats,
               double leading)
    {
        const QFont font = sheetFont(kBodyPt);
        const QFontMetricsF metrics(font, &device_);
        // Room for three digits, so sentences start at the same place from entry 1 to 999.
        const double column = metrics.horizontalAdvance(QStringLiteral("000. "));
        QTextLayout layout(text, font, &device_);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setFormats(formats);
        // Laid out before anything is drawn, since the height decides the page.
        const double height = lay(layout, width_ - column, leading);
        // On a page 1000 high, an entry of 80 at 950 would end at 1030 and so moves on. Without
        // the test of y_, an entry taller than a page would leave an empty page before it.
        if (y_ > 0 && y_ + height > height_) startPage();
        const QString numberText = QString::number(number) + u'.';
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // The number ends one space short of the sentence column, which lines up the dots of "9."
        // and "10.". drawText expects a baseline, while the layout is placed by its top, hence the
        // ascent of the first line.
        painter_.drawText(QPointF(column - metrics.horizontalAdvance(numberText + u' '),
                                  y_ + layout.lineAt(0).ascent()),
                          numberText);
        layout.draw(&painter_, QPointF(column, y_));
        y_ += height + kEntryGapPt * pixelsPerPt_;
    }

private:
    // Breaks the layout into lines of the width; returns its height.
    static double lay(QTextLayout& layout, double width, double leading)
    {
        double top = 0;
        layout.beginLayout();
        for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text the line takes, so it has to be set before the
            // height is read.
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += line.height() * leading;
        }
        layout.endLayout();
        return top;
    }

    // Has to stay declared ahead of pixelsPerPt_, which is initialised from it.
    QPagedPaintDevice& device_;
    QPainter painter_;
    double width_;
    double height_;
    double pixelsPerPt_;
    bool started_ = false;
    // Where the next text goes, in device pixels from the top of the printable area.
    double y_ = 0;
};

// A new page headed by the title and, in a class set, the version.
void startPart(SheetPainter& sheet, const QString& title, const SheetTexts& texts, int version,
               int versions)
{
    sheet.startPage();
    sheet.line(title, sheetFont(kTitlePt, true), Qt::AlignHCenter);
    if (versions > 1) {
        // arg fills the lowest-numbered marker first, so the lower one takes the version and the
        // next the total, wherever a translation puts them.
        sheet.line(texts.version.arg(version).arg(versions), sheetFont(kBodyPt), Qt::AlignHCenter);
    }
}

void paintQuestions(SheetPainter& sheet, const std::vector<bank::Question>& entries,
                    const SheetTexts& texts, int version, int versions)
{
    startPart(sheet, texts.title, texts, version, versions);
    sheet.skip(kBodyPt);
    sheet.line(
        texts.name + u' ' + kNameLine + QStringLiteral("    ") + texts.date + u' ' + kDateLine,
        sheetFont(kBodyPt));
    sheet.skip(kBodyPt * 1.5);
    int number = 0;
    for (const auto& entry : entries)
        sheet.entry(++number, writingLines(entry.question), {}, kQuestionLeading);
}

void paintKey(SheetPainter& sheet, const std::vector<bank::Question>& entries,
              const SheetTexts& texts, int version, int versions)
{
    startPart(sheet, texts.key, texts, version, versions);
    sheet.skip(kBodyPt * 1.5);
    int number = 0;
    // Counts the same entries in the same order as paintQuestions, so number 7 of the key answers
    // question 7 of the sheet.
    for (const auto& entry : entries)
        sheet.entry(++number, fromUtf8(entry.answer), prepositionsInBold(entry), kKeyLeading);
}

}  // namespace

SheetTexts SheetTexts::translated()
{
    SheetTexts texts;
    // The default texts serve as lookup keys and are then overwritten by their translations.
    for (auto* text : {&texts.title, &texts.name, &texts.date, &texts.version, &texts.key})
        *text = QCoreApplication::translate(kTextsContext, text->toUtf8().constData());
    return texts;
}

Paper defaultPaper(const QLocale& locale)
{
    // Only the US system selects Letter; a locale with UK imperial units gets A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

void setUpPage(QPagedPaintDevice& device, const std::optional<Paper>& paper)
{
    // Without a paper the device keeps the page size it has, and only the margins change.
    if (paper) {
        device.setPageSize(QPageSize(*paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    }
    device.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                          QPageLayout::Millimeter);
}

void paintClassSet(QPagedPaintDevice& device, const ClassSet& set, const SheetTexts& texts,
                   const PartsDone& progress)
{
    // Its painter ends when this function returns, while the device still exists.
    SheetPainter sheet(device);
    const int versions = static_cast<int>(set.size());
    // Each version counts twice, as a sheet and as a key: with 3 versions the sheets report 1 to 3
    // of 6 and the keys 4 to 6. An empty progress is allowed.
    const auto partDone = [&progress, versions](int done) {
        if (progress) progress(done, 2 * versions);
    };
    for (int version = 1; version <= versions; ++version) {
        paintQuestions(sheet, set[version - 1], texts, version, versions);
        partDone(version);
    }
    for (int version = 1; version <= versions; ++version) {
        paintKey(sheet, set[version - 1], texts, version, versions);
        partDone(versions + version);
    }
}

std::string classSetPdf(const ClassSet& set, Paper paper, const SheetTexts& texts,
                        const PartsDone& progress)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the bytes returned are
        // final.
        QPdfWriter writer(&buffer);
        writer.setTitle(texts.title);
        writer.setCreator(QStringLiteral("Quorvel"));
        setUpPage(writer, paper);
        paintClassSet(writer, set, texts, progress);
    }
    return buffer.data().toStdString();
}

}  // namespace quorvel::exercise
