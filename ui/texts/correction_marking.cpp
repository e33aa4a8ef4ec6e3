#include "ui/texts/correction_marking.h"

#include "ui/texts/drill_texts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// A note of the program's own, on a line of its own in the interface's
// direction. Plain, not italic: an oblique face may lack the script of the
// interface language (DejaVu Sans Oblique has no Arabic).
void appendNote(QTextDocument& document, const QString& text)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat block;
    block.setLayoutDirection(QGuiApplication::layoutDirection());
    block.setAlignment(Qt::AlignLeading);
    cursor.insertBlock(block, QTextCharFormat());
    cursor.insertText(text);
}

}  // namespace

QTextCharFormat wrongEntryFormat(bool darkTheme)
{
    QTextCharFormat wrong;
    wrong.setFontWeight(QFont::Bold);
    wrong.setFontUnderline(true);
    wrong.setForeground(darkTheme ? QColor(0xff, 0x8a, 0x80) : QColor(0xb7, 0x1c, 0x1c));
    return wrong;
}

void markCorrectedSentence(QTextDocument& document, const quorvel::drill::Correction& correction,
                           bool darkTheme, const QString& slipNote, const QStringList& notes)
{
    const auto sentence = document.toPlainText().toUtf8();
    QTextCharFormat emphasis;
    emphasis.setFontWeight(QFont::Bold);
    const QTextCharFormat wrong = wrongEntryFormat(darkTheme);
    QTextCharFormat slip = emphasis;
    slip.setUnderlineStyle(QTextCharFormat::DotLine);
    // Amber, apart from the wrong blank's red; both keep 4.5:1 on their base.
    slip.setForeground(darkTheme ? QColor(0xff, 0xd5, 0x4f) : QColor(0x8a, 0x4b, 0x00));
    const auto utf16 = [&sentence](std::size_t bytes) {
        return static_cast<int>(
            QString::fromUtf8(sentence.constData(), static_cast<qsizetype>(bytes)).size());
    };
    for (const auto& check : correction.blanks) {
        if (check.start + check.length > static_cast<std::size_t>(sentence.size())) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(utf16(check.start));
        cursor.setPosition(utf16(check.start + check.length), QTextCursor::KeepAnchor);
        const bool slipped = check.slip != quorvel::drill::Slip::None;
        cursor.mergeCharFormat(!check.wrong ? emphasis : slipped ? slip : wrong);
    }
    if (correction.restChanged) appendNote(document, quorvel::ui::restChangedNote(correction));
    if (!slipNote.isEmpty()) appendNote(document, slipNote);
    for (const auto& note : notes)
        appendNote(document, note);
}
