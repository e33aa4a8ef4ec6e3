/*
 * Turns the check's lines and columns into positions in a document, for one cursor or for a set of
 * underlines. Both look the line up by its block and convert the column with the same helper. They
 * differ on a line the document doesn't have: the cursor goes to the last block, while the fault
 * gets no underline.
 */
#include "ui/editor/fault_places.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

// More underlines than a screen holds only slow the typing down.
constexpr qsizetype kMostUnderlines = 2000;

// Steps over one character per column, two units for a surrogate pair: after a leading emoji,
// column 2 is offset 2. A column past the end gives the line's length.
int offsetOfColumn(const QString& line, std::size_t column)
{
    qsizetype at = 0;
    for (std::size_t c = 1; c < column && at < line.size(); ++c)
        at += line[at].isHighSurrogate() && at + 1 < line.size() ? 2 : 1;
    return static_cast<int>(at);
}

}  // namespace

QTextCursor cursorAt(QTextDocument* document, std::size_t line, std::size_t column)
{
    auto block = document->findBlockByNumber(static_cast<int>(line) - 1);
    if (!block.isValid()) block = document->lastBlock();
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + offsetOfColumn(block.text(), column));
    return cursor;
}

QList<QTextEdit::ExtraSelection> faultUnderlines(
    QTextDocument* document, const std::vector<quorvel::bank::BankError>& faults)
{
    QList<QTextEdit::ExtraSelection> underlines;
    for (const auto& fault : faults) {
        if (underlines.size() == kMostUnderlines) break;
        const auto block = document->findBlockByNumber(static_cast<int>(fault.line) - 1);
        if (!block.isValid()) continue;
        const auto line = block.text();
        int start = offsetOfColumn(line, fault.column);
        // The word the fault stands at; at a line's end its last character.
        auto end = line.indexOf(u' ', start);
        if (end < 0) end = line.size();
        // The fault stands on a space or at the end: in a line of 5 characters, column 6 makes
        // both 5, so start steps back to 4. At offset 0 there is nothing before it to mark.
        if (end == start) {
            if (start == 0) continue;
            --start;
        }
        QTextEdit::ExtraSelection underline;
        underline.cursor = QTextCursor(document);
        underline.cursor.setPosition(block.position() + start);
        underline.cursor.setPosition(block.position() + static_cast<int>(end),
                                     QTextCursor::KeepAnchor);
        underline.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        underline.format.setUnderlineColor(Qt::red);
        underline.format.setToolTip(QString::fromStdString(fault.message));
        underlines << underline;
    }
    return underlines;
}
