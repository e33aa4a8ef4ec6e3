#pragma once

#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace quorvel::exercise {

// Left, top, right and bottom margins of a sheet, in millimetres.
inline const QMarginsF kSheetMargins{18, 14, 18, 14};
// No type on a sheet is smaller, headers included.
inline constexpr double kBodyPt = 11;
inline constexpr double kHeaderPt = 10;

// The family and body size a sheet is set in.
struct SheetType {
    QString family = QStringLiteral("DejaVu Sans");
    double bodyPt = kBodyPt;
};

// Something drawn whole on one page: its height and the room after it, in
// device pixels, and how it draws from a top.
struct SheetBlock {
    double height = 0;
    double gap = 0;
    std::function<void(double top)> draw;
};

// Lays text out on the pages of one device: the blocks of a part go on as
// few pages as they fill in order, each page under a header line.
class SheetPages {
public:
    // pageText: "Page %1 of %2".
    SheetPages(QPagedPaintDevice& device, QString pageText, SheetType type = {});
    // False when the device would not start painting: a printer that
    // cannot start would otherwise print nothing, silently.
    bool started() const { return painter_.isActive(); }

    // A writing line of at least the length, in the body type or the size.
    QString underscores(double millimetres, double points = 0) const;

    // One line of body text, or more if it must wrap; in the size if given.
    SheetBlock line(const QString& text, double gapPt, double points = 0);
    // The words side by side in a framed box.
    SheetBlock wordBox(const QStringList& words, double gapPt);
    // A numbered sentence, its lines hanging beside the number.
    SheetBlock entry(int number, const QString& text,
                     const QList<QTextLayout::FormatRange>& formats, double leading, double gapPt);
    // A heading of title and version, then the items on as few lines as
    // they fit, and the closing line when there is one.
    SheetBlock flow(const QString& title, const QString& version, const QStringList& items,
                    double gapPt, const QString& closing = {});

    // Draws a part from a new page, each page headed by left in bold, then
    // the right texts that are not empty and "Page p of P", under the top
    // line and over the footer when they are not empty. With duplex the part
    // starts on an odd page, after a blank one where needed.
    void printPart(const QString& left, const QStringList& right,
                   const std::vector<SheetBlock>& blocks, bool duplex, const QString& top = {},
                   const QString& footer = {});

    // Pages drawn so far.
    int count() const { return pages_; }

private:
    void newPage();
    QFont font(double points, bool bold, const QString& text) const;
    double header(const QString& left, const QString& right, bool draw);
    double edge(const QString& text, double y, bool draw);
    QStringList wrapped(const QString& text, const QFont& font, double width) const;
    double lay(QTextLayout& layout, double width, double leading) const;
    SheetBlock textBlock(const QString& text, const QFont& font, double indent,
                         const QList<QTextLayout::FormatRange>& formats, double leading,
                         double gapPt,
                         const std::function<void(double top, double ascent)>& before);

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString pageText_;
    SheetType type_;
    double width_;
    double height_;
    double pixelsPerPt_;
    double pixelsPerMm_;
    int pages_ = 0;
};

}  // namespace quorvel::exercise
