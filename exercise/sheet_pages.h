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
    SheetPages(QPagedPaintDevice& device, QString pageText);
    // False when the device would not start painting: a printer that
    // cannot start would otherwise print nothing, silently.
    bool started() const { return painter_.isActive(); }

    // A writing line of at least the length, in the body type.
    QString underscores(double millimetres) const;

    // One line of body text, or more if it must wrap.
    SheetBlock line(const QString& text, double gapPt);
    // The words side by side in a framed box.
    SheetBlock wordBox(const QStringList& words, double gapPt);
    // A numbered sentence, its lines hanging beside the number.
    SheetBlock entry(int number, const QString& text,
                     const QList<QTextLayout::FormatRange>& formats, double leading, double gapPt);
    // A heading of title and version, then the items on as few lines as
    // they fit.
    SheetBlock flow(const QString& title, const QString& version, const QStringList& items,
                    double gapPt);

    // Draws a part from a new page, each page headed by left in bold, then
    // the right texts that are not empty and "Page p of P". With duplex the
    // part starts on an odd page, after a blank one where needed.
    void printPart(const QString& left, const QStringList& right,
                   const std::vector<SheetBlock>& blocks, bool duplex);

    // Pages drawn so far.
    int count() const { return pages_; }

private:
    void newPage();
    double header(const QString& left, const QString& right, bool draw);
    double lay(QTextLayout& layout, double width, double leading) const;
    SheetBlock textBlock(const QString& text, const QFont& font, double indent,
                         const QList<QTextLayout::FormatRange>& formats, double leading,
                         double gapPt,
                         const std::function<void(double top, double ascent)>& before);

    QPagedPaintDevice& device_;
    QPainter painter_;
    QString pageText_;
    double width_;
    double height_;
    double pixelsPerPt_;
    double pixelsPerMm_;
    int pages_ = 0;
};

}  // namespace quorvel::exercise
