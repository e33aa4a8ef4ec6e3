#include "exercise/sheet_pages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <cmath>
#include <memory>

namespace quorvel::exercise {
namespace {

constexpr double kHeaderRuleGapPt = 3;
constexpr double kHeaderGapPt = 12;
constexpr double kBoxPaddingMm = 2.5;
constexpr double kBoxLineWidthPt = 0.6;

// Scripts whose letters join or reorder, so they cannot go unshaped.
bool needsShaping(const QString& text)
{
    for (const char32_t code : text.toUcs4()) {
        switch (QChar::script(code)) {
            case QChar::Script_Common:
            case QChar::Script_Inherited:
            case QChar::Script_Latin:
            case QChar::Script_Greek:
            case QChar::Script_Cyrillic:
            case QChar::Script_Han:
            case QChar::Script_Hiragana:
            case QChar::Script_Katakana:
            case QChar::Script_Hangul:
                break;
            default:
                return true;
        }
    }
    return false;
}

// The type of a sheet for the text it sets.
QFont sheetFont(double points, bool bold, const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Ligatures would reach copied and extracted text as single characters;
    // Arabic is set shaped all the same, as its letters join.
    if (!needsShaping(text)) font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Where each item goes, left to right and line by line within the width,
// relative to the top left; the height of all the lines.
struct Flow {
    std::vector<QPointF> baselines;
    double height = 0;
};

Flow flowItems(const QStringList& items, const QFontMetricsF& metrics, double width, double gap)
{
    Flow flow;
    double x = 0;
    double top = 0;
    for (const auto& item : items) {
        const double advance = metrics.horizontalAdvance(item);
        if (x > 0 && x + advance > width) {
            x = 0;
            top += metrics.lineSpacing();
        }
        flow.baselines.emplace_back(x, top + metrics.ascent());
        x += advance + gap;
    }
    flow.height = items.isEmpty() ? 0 : top + metrics.lineSpacing();
    return flow;
}

}  // namespace

SheetPages::SheetPages(QPagedPaintDevice& device, QString pageText)
    : device_(device),
      painter_(&device),
      pageText_(std::move(pageText)),
      width_(device.width()),
      height_(device.height()),
      pixelsPerPt_(device.logicalDpiY() / 72.0),
      pixelsPerMm_(device.logicalDpiY() / 25.4)
{
    if (painter_.isActive()) painter_.setPen(Qt::black);
}

QString SheetPages::underscores(double millimetres) const
{
    const QFontMetricsF metrics(sheetFont(kBodyPt, false, {}), &device_);
    const double each = metrics.horizontalAdvance(u'_');
    return QString(static_cast<qsizetype>(std::ceil(millimetres * pixelsPerMm_ / each)), u'_');
}

SheetBlock SheetPages::line(const QString& text, double gapPt)
{
    return textBlock(text, sheetFont(kBodyPt, false, text), 0, {}, 1.0, gapPt, {});
}

SheetBlock SheetPages::wordBox(const QStringList& words, double gapPt)
{
    const QFont font = sheetFont(kBodyPt, false, words.join(u' '));
    const QFontMetricsF metrics(font, &device_);
    const double padding = kBoxPaddingMm * pixelsPerMm_;
    auto flow = std::make_shared<Flow>(flowItems(
        words, metrics, width_ - 2 * padding, metrics.horizontalAdvance(QStringLiteral("    "))));
    const double height = std::max(flow->height, metrics.lineSpacing()) + 2 * padding;
    return {height, gapPt * pixelsPerPt_, [this, words, flow, font, padding, height](double top) {
                painter_.save();
                painter_.setPen(QPen(Qt::black, kBoxLineWidthPt * pixelsPerPt_));
                painter_.drawRect(QRectF(0, top, width_, height));
                painter_.restore();
                painter_.setFont(font);
                for (qsizetype i = 0; i < words.size(); ++i)
                    painter_.drawText(flow->baselines[i] + QPointF(padding, top + padding),
                                      words[i]);
            }};
}

SheetBlock SheetPages::entry(int number, const QString& text,
                             const QList<QTextLayout::FormatRange>& formats, double leading,
                             double gapPt)
{
    const QFont font = sheetFont(kBodyPt, false, text);
    const QFontMetricsF metrics(font, &device_);
    const double column = metrics.horizontalAdvance(QStringLiteral("000. "));
    const QString numberText = QString::number(number) + u'.';
    const double numberLeft = column - metrics.horizontalAdvance(numberText + u' ');
    return textBlock(text, font, column, formats, leading, gapPt,
                     [this, font, numberText, numberLeft](double top, double ascent) {
                         painter_.setFont(font);
                         painter_.drawText(QPointF(numberLeft, top + ascent), numberText);
                     });
}

SheetBlock SheetPages::flow(const QString& title, const QString& version, const QStringList& items,
                            double gapPt)
{
    const QString heading = version.isEmpty() ? title : title + QStringLiteral("   ") + version;
    const QFont bold = sheetFont(kBodyPt, true, heading);
    const QFont font = sheetFont(kBodyPt, false, items.join(u' '));
    const QFontMetricsF headingMetrics(bold, &device_);
    const QFontMetricsF metrics(font, &device_);
    const double headingHeight = headingMetrics.lineSpacing() * 1.2;
    auto flow = std::make_shared<Flow>(
        flowItems(items, metrics, width_, metrics.horizontalAdvance(QStringLiteral("     "))));
    return {headingHeight + flow->height, gapPt * pixelsPerPt_,
            [this, bold, font, heading, items, flow, headingMetrics, headingHeight](double top) {
                painter_.setFont(bold);
                painter_.drawText(QPointF(0, top + headingMetrics.ascent()),
                                  headingMetrics.elidedText(heading, Qt::ElideRight, width_));
                painter_.setFont(font);
                for (qsizetype i = 0; i < items.size(); ++i)
                    painter_.drawText(flow->baselines[i] + QPointF(0, top + headingHeight),
                                      items[i]);
            }};
}

void SheetPages::printPart(const QString& left, const QStringList& right,
                           const std::vector<SheetBlock>& blocks, bool duplex)
{
    const double room = height_ - header(left, {}, false);
    std::vector<std::vector<const SheetBlock*>> pageBlocks(1);
    double y = 0;
    for (const auto& block : blocks) {
        if (!pageBlocks.back().empty() && y + block.height > room) {
            pageBlocks.emplace_back();
            y = 0;
        }
        pageBlocks.back().push_back(&block);
        y += block.height + block.gap;
    }
    // The back of the last page stays blank, so the part starts on a front.
    if (duplex && pages_ % 2 == 1) newPage();
    QStringList words;
    for (const auto& text : right) {
        if (!text.isEmpty()) words << text;
    }
    const int total = static_cast<int>(pageBlocks.size());
    for (int page = 1; page <= total; ++page) {
        newPage();
        y = header(
            left, (words + QStringList{pageText_.arg(page).arg(total)}).join(QStringLiteral("   ")),
            true);
        for (const auto* block : pageBlocks[page - 1]) {
            block->draw(y);
            y += block->height + block->gap;
        }
    }
}

void SheetPages::newPage()
{
    if (pages_ > 0) device_.newPage();
    ++pages_;
}

// The header line's height with the room under it; drawn when asked.
double SheetPages::header(const QString& left, const QString& right, bool draw)
{
    const QFont bold = sheetFont(kHeaderPt, true, left);
    const QFont font = sheetFont(kHeaderPt, false, right);
    const QFontMetricsF boldMetrics(bold, &device_);
    const QFontMetricsF metrics(font, &device_);
    const double lineHeight = std::max(boldMetrics.height(), metrics.height());
    const double rule = lineHeight + kHeaderRuleGapPt * pixelsPerPt_;
    if (draw) {
        const double ascent = std::max(boldMetrics.ascent(), metrics.ascent());
        const double rightWidth = metrics.horizontalAdvance(right);
        painter_.setFont(font);
        painter_.drawText(QPointF(width_ - rightWidth, ascent), right);
        painter_.setFont(bold);
        // A long bank title gives way to the version and the page.
        const double room = width_ - rightWidth - metrics.horizontalAdvance(QStringLiteral("    "));
        painter_.drawText(QPointF(0, ascent), boldMetrics.elidedText(left, Qt::ElideRight, room));
        painter_.save();
        painter_.setPen(QPen(Qt::black, kBoxLineWidthPt * pixelsPerPt_));
        painter_.drawLine(QPointF(0, rule), QPointF(width_, rule));
        painter_.restore();
    }
    return rule + kHeaderGapPt * pixelsPerPt_;
}

// Breaks the layout into lines of the width; returns its height.
double SheetPages::lay(QTextLayout& layout, double width, double leading) const
{
    double top = 0;
    layout.beginLayout();
    for (auto line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        top += line.height() * leading;
    }
    layout.endLayout();
    return top;
}

SheetBlock SheetPages::textBlock(const QString& text, const QFont& font, double indent,
                                 const QList<QTextLayout::FormatRange>& formats, double leading,
                                 double gapPt,
                                 const std::function<void(double top, double ascent)>& before)
{
    auto layout = std::make_shared<QTextLayout>(text, font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formats);
    const double height = lay(*layout, width_ - indent, leading);
    return {height, gapPt * pixelsPerPt_, [this, layout, indent, before](double top) {
                if (before) before(top, layout->lineAt(0).ascent());
                layout->draw(&painter_, QPointF(indent, top));
            }};
}

}  // namespace quorvel::exercise
