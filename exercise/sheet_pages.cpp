/*
 * Measures text with one device's metrics, turns it into blocks whose heights are fixed before any
 * paint is laid down, and packs those blocks onto pages. The block makers do all measuring at once
 * and keep the result in a closure that needs only a top, so what was measured is what gets drawn.
 * printPart first shares the blocks out by height, which gives the page total, and then calls the
 * closures. The closures hold this, so blocks must not outlive the object that made them. All
 * parts share one painter and one page count.
 */
#include "exercise/sheet_pages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <cmath>
#include <memory>

namespace quorvel::exercise {
namespace {

// Used twice: between the header's text and its rule, and as the room beside a top or footer line.
constexpr double kHeaderRuleGapPt = 3;
constexpr double kHeaderGapPt = 12;
constexpr double kBoxPaddingMm = 2.5;
constexpr double kBoxLineWidthPt = 0.6;

// Scripts whose letters join or reorder, so they cannot go unshaped.
bool needsShaping(const QString& text)
{
    // Read as whole code points, so a letter beyond 16 bits is judged by its own script, not as
    // two surrogates. Digits, spaces and punctuation are Common, most combining marks Inherited.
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
                // A script not listed above counts as needing shaping, and one such letter decides
                // for the whole text.
                return true;
        }
    }
    return false;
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
        // The gap after an item is not counted, and x > 0 keeps an item wider than the width from
        // leaving an empty line before it. With width 95, gap 10 and three items of 40, the second
        // ends at 90 and fits; the third would end at 140 and wraps.
        if (x > 0 && x + advance > width) {
            x = 0;
            top += metrics.lineSpacing();
        }
        // Baselines rather than tops, because drawText at a point takes the baseline.
        flow.baselines.emplace_back(x, top + metrics.ascent());
        x += advance + gap;
    }
    flow.height = items.isEmpty() ? 0 : top + metrics.lineSpacing();
    return flow;
}

}  // namespace

// The painter starts on the device here, and the size and resolution are read only once, so paper,
// margins and resolution must be set before. A point is 1/72 inch and a millimetre 1/25.4: at 720
// dpi a point is 10 pixels.
SheetPages::SheetPages(QPagedPaintDevice& device, QString pageText, SheetType type)
    : device_(device),
      painter_(&device),
      pageText_(std::move(pageText)),
      type_(std::move(type)),
      width_(device.width()),
      height_(device.height()),
      pixelsPerPt_(device.logicalDpiY() / 72.0),
      pixelsPerMm_(device.logicalDpiY() / 25.4)
{
    if (painter_.isActive()) painter_.setPen(Qt::black);
}

// The type of a sheet for the text it sets.
QFont SheetPages::font(double points, bool bold, const QString& text) const
{
    // The text is not stored in the font; it only decides whether shaping stays on, so pass what
    // will be drawn.
    QFont font(type_.family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Ligatures would reach copied and extracted text as single characters;
    // Arabic is set shaped all the same, as its letters join.
    if (!needsShaping(text)) font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString SheetPages::underscores(double millimetres, double points) const
{
    const QFontMetricsF metrics(font(points > 0 ? points : type_.bodyPt, false, {}), &device_);
    const double each = metrics.horizontalAdvance(u'_');
    // Rounded up, so the line is never shorter than asked: 500 pixels with underscores of 30 gives
    // 16.67, hence 17.
    return QString(static_cast<qsizetype>(std::ceil(millimetres * pixelsPerMm_ / each)), u'_');
}

SheetBlock SheetPages::line(const QString& text, double gapPt, double points)
{
    return textBlock(text, font(points > 0 ? points : type_.bodyPt, false, text), 0, {}, 1.0, gapPt,
                     {});
}

SheetBlock SheetPages::wordBox(const QStringList& words, double gapPt)
{
    // The local name hides the method, even in its own initialiser, hence this->. Joining the
    // words gives the box one font, shaped if a single word needs it.
    const QFont font = this->font(type_.bodyPt, false, words.join(u' '));
    const QFontMetricsF metrics(font, &device_);
    const double padding = kBoxPaddingMm * pixelsPerMm_;
    auto flow = std::make_shared<Flow>(flowItems(
        words, metrics, width_ - 2 * padding, metrics.horizontalAdvance(QStringLiteral("    "))));
    // At least one line high, so that a box without words still has a body.
    const double height = std::max(flow->height, metrics.lineSpacing()) + 2 * padding;
    return {height, gapPt * pixelsPerPt_, [this, words, flow, font, padding, height](double top) {
                // Saved and restored so that the frame's pen width does not stay on the shared
                // painter.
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

// The text hangs in a column wide enough for three digits, and the number is set flush right
// against it. With digits of 10 pixels and dot and space of 5 each, the column is 40; "7." starts
// at 20 and "12." at 10, so the dots line up.
SheetBlock SheetPages::entry(int number, const QString& text,
                             const QList<QTextLayout::FormatRange>& formats, double leading,
                             double gapPt)
{
    const QFont font = this->font(type_.bodyPt, false, text);
    const QFontMetricsF metrics(font, &device_);
    const double column = metrics.horizontalAdvance(QStringLiteral("000. "));
    const QString numberText = QString::number(number) + u'.';
    const double numberLeft = column - metrics.horizontalAdvance(numberText + u' ');
    // The number takes the ascent of the text's first line, so both stand on one baseline even
    // when formats make that line taller.
    return textBlock(text, font, column, formats, leading, gapPt,
                     [this, font, numberText, numberLeft](double top, double ascent) {
                         painter_.setFont(font);
                         painter_.drawText(QPointF(numberLeft, top + ascent), numberText);
                     });
}

SheetBlock SheetPages::flow(const QString& title, const QString& version, const QStringList& items,
                            double gapPt, const QString& closing)
{
    const QString heading = version.isEmpty() ? title : title + QStringLiteral("   ") + version;
    const QFont bold = font(type_.bodyPt, true, heading);
    const QFont font = this->font(type_.bodyPt, false, items.join(u' '));
    const QFontMetricsF headingMetrics(bold, &device_);
    const QFontMetricsF metrics(font, &device_);
    const QStringList headingLines = wrapped(heading, bold, width_);
    // The first heading line counts 1.2 times, which leaves a fifth of a line above the items. Two
    // lines of 20 pixels take 24 + 20 = 44.
    const double headingHeight =
        headingMetrics.lineSpacing() * 1.2 +
        headingMetrics.lineSpacing() * static_cast<double>(headingLines.size() - 1);
    auto flow = std::make_shared<Flow>(
        flowItems(items, metrics, width_, metrics.horizontalAdvance(QStringLiteral("     "))));
    // Counted as exactly one line: the closing text is drawn without wrapping.
    const double closingHeight = closing.isEmpty() ? 0 : metrics.lineSpacing();
    return {headingHeight + flow->height + closingHeight, gapPt * pixelsPerPt_,
            [this, bold, font, headingLines, items, flow, headingMetrics, headingHeight, closing,
             metrics](double top) {
                painter_.setFont(bold);
                for (qsizetype i = 0; i < headingLines.size(); ++i) {
                    painter_.drawText(
                        QPointF(0, top + headingMetrics.ascent() +
                                       static_cast<double>(i) * headingMetrics.lineSpacing()),
                        headingLines[i]);
                }
                painter_.setFont(font);
                for (qsizetype i = 0; i < items.size(); ++i)
                    painter_.drawText(flow->baselines[i] + QPointF(0, top + headingHeight),
                                      items[i]);
                if (!closing.isEmpty()) {
                    painter_.drawText(
                        QPointF(0, top + headingHeight + flow->height + metrics.ascent()), closing);
                }
            }};
}

void SheetPages::printPart(const QString& left, const QStringList& right,
                           const std::vector<SheetBlock>& blocks, bool duplex, const QString& top,
                           const QString& footer)
{
    QStringList words;
    for (const auto& text : right) {
        if (!text.isEmpty()) words << text;
    }
    const auto rightText = [&](int page, int total) {
        return (words + QStringList{pageText_.arg(page).arg(total)}).join(QStringLiteral("   "));
    };
    // A title that wraps beside the widest page numbers fits beside any.
    const double above = edge(top, 0, false);
    // Measured without drawing, since the page total, and with it the real header text, is known
    // only after the blocks are shared out.
    const double room = height_ - above - header(left, rightText(999, 999), false) -
                        (footer.isEmpty() ? 0 : edge(footer, 0, false));
    // Starting with one page means that a part without blocks still prints a page with its header.
    std::vector<std::vector<const SheetBlock*>> pageBlocks(1);
    double y = 0;
    for (const auto& block : blocks) {
        // Only the height must fit, not the gap after it. With room 100 and blocks of 40 with gaps
        // of 10, two end at 90 and the third opens a page. A block taller than the room gets a
        // page to itself and runs past the room.
        if (!pageBlocks.back().empty() && y + block.height > room) {
            pageBlocks.emplace_back();
            y = 0;
        }
        pageBlocks.back().push_back(&block);
        y += block.height + block.gap;
    }
    // The back of the last page stays blank, so the part starts on a front.
    if (duplex && pages_ % 2 == 1) newPage();
    const int total = static_cast<int>(pageBlocks.size());
    for (int page = 1; page <= total; ++page) {
        newPage();
        edge(top, 0, true);
        // Drawn before the origin moves, as its y counts from the top of the page. The inner call
        // only measures.
        if (!footer.isEmpty()) edge(footer, height_ - edge(footer, 0, false), true);
        // Moved only under a top line, so that other pages draw as they did.
        if (above > 0) {
            painter_.save();
            painter_.translate(0, above);
        }
        // The header draws from 0 and returns where the body starts. From there y grows by the
        // same heights and gaps as in the sharing out, so the blocks land where they were found to
        // fit.
        y = header(left, rightText(page, total), true);
        for (const auto* block : pageBlocks[page - 1]) {
            block->draw(y);
            y += block->height + block->gap;
        }
        if (above > 0) painter_.restore();
    }
}

void SheetPages::newPage()
{
    // Starting the painter has already opened the first page, so that one is only counted; a break
    // there would leave an empty sheet in front.
    if (pages_ > 0) device_.newPage();
    ++pages_;
}

// The text cut into the lines it takes within the width: itself when it fits.
QStringList SheetPages::wrapped(const QString& text, const QFont& font, double width) const
{
    if (QFontMetricsF(font, &device_).horizontalAdvance(text) <= width) return {text};
    QTextLayout layout(text, font, &device_);
    QTextOption option;
    // Breaks between words, and inside a word only when it is too long for a line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    lay(layout, width, 1.0);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const auto line = layout.lineAt(i);
        // Trimmed because a layout line keeps the space it was broken at.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    return lines;
}

// A line of header type at the top or the foot of a page: its height with
// the room between it and the page's body; drawn from y when asked. Nothing
// for no text.
double SheetPages::edge(const QString& text, double y, bool draw)
{
    // Text too long for the width is cut with an ellipsis, not wrapped, so the height is the same
    // whether measuring or drawing.
    if (text.isEmpty()) return 0;
    const QFont font = this->font(kHeaderPt, false, text);
    const QFontMetricsF metrics(font, &device_);
    if (draw) {
        painter_.setFont(font);
        painter_.drawText(QPointF(0, y + metrics.ascent()),
                          metrics.elidedText(text, Qt::ElideRight, width_));
    }
    return metrics.height() + kHeaderRuleGapPt * pixelsPerPt_;
}

// The header's height with the room under it; drawn when asked. A long
// title wraps beside the version and the page, whole on every page.
double SheetPages::header(const QString& left, const QString& right, bool draw)
{
    const QFont bold = font(kHeaderPt, true, left);
    const QFont font = this->font(kHeaderPt, false, right);
    const QFontMetricsF boldMetrics(bold, &device_);
    const QFontMetricsF metrics(font, &device_);
    // The right text is never wrapped: it takes its full width, and the title gets what is left,
    // less four spaces.
    const double rightWidth = metrics.horizontalAdvance(right);
    const QStringList lines = wrapped(
        left, bold, width_ - rightWidth - metrics.horizontalAdvance(QStringLiteral("    ")));
    const double lineHeight = std::max(boldMetrics.height(), metrics.height());
    // The first line is as high as the taller of the two fonts; each further title line adds one
    // spacing. Three lines with height 20, spacing 22 and gap 5 put the rule at 20 + 44 + 5 = 69.
    const double rule = lineHeight +
                        boldMetrics.lineSpacing() * static_cast<double>(lines.size() - 1) +
                        kHeaderRuleGapPt * pixelsPerPt_;
    if (draw) {
        // One ascent for both fonts puts the title's first line and the right text on the same
        // baseline.
        const double ascent = std::max(boldMetrics.ascent(), metrics.ascent());
        painter_.setFont(font);
        painter_.drawText(QPointF(width_ - rightWidth, ascent), right);
        painter_.setFont(bold);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            painter_.drawText(
                QPointF(0, ascent + static_cast<double>(i) * boldMetrics.lineSpacing()), lines[i]);
        }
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
        // The width must be set before the height is read, because setting it is what fills the
        // line with text.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        // The leading stretches every line, the last included: two lines of 20 at 1.5 start at 0
        // and 30 and give a height of 60.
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
    // Shared because a QTextLayout cannot be copied, while a std::function needs a closure that
    // can.
    auto layout = std::make_shared<QTextLayout>(text, font, &device_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Set before the lines are broken, since formats such as bold change the widths.
    layout->setFormats(formats);
    const double height = lay(*layout, width_ - indent, leading);
    return {height, gapPt * pixelsPerPt_, [this, layout, indent, before](double top) {
                if (before) before(top, layout->lineAt(0).ascent());
                layout->draw(&painter_, QPointF(indent, top));
            }};
}

}  // namespace quorvel::exercise
