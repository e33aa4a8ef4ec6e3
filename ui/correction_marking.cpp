/*
 * Formats the blanks of a sentence already in the document, then adds a note when more than the
 * blanks was changed. The correction gives its offsets in UTF-8 bytes, so each is turned into a
 * UTF-16 cursor position first. The note goes in last, behind the sentence, and so shifts no
 * blank.
 */
#include "ui/correction_marking.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

void markCorrectedSentence(QTextDocument& document, const quorvel::drill::Correction& correction,
                           bool darkTheme)
{
    const auto sentence = document.toPlainText().toUtf8();
    QTextCharFormat emphasis;
    emphasis.setFontWeight(QFont::Bold);
    QTextCharFormat wrong = emphasis;
    wrong.setFontUnderline(true);
    wrong.setForeground(darkTheme ? QColor(0xff, 0x8a, 0x80) : QColor(0xb7, 0x1c, 0x1c));
    // Decodes the bytes before the offset and counts the result: in "é to", byte 3 becomes
    // position 2.
    const auto utf16 = [&sentence](std::size_t bytes) {
        return static_cast<int>(
            QString::fromUtf8(sentence.constData(), static_cast<qsizetype>(bytes)).size());
    };
    for (const auto& check : correction.blanks) {
        // A blank that reaches past the end of the text is left unmarked, as the cursor has no
        // position for it.
        if (check.start + check.length > static_cast<std::size_t>(sentence.size())) continue;
        QTextCursor cursor(&document);
        cursor.setPosition(utf16(check.start));
        cursor.setPosition(utf16(check.start + check.length), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(check.wrong ? wrong : emphasis);
    }
    if (correction.restChanged) {
        QTextCharFormat note;
        note.setFontItalic(true);
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
        //: Note under the correct sentence when the learner changed more than the blanks.
        cursor.insertText(QCoreApplication::translate("TfPrepositions",
                                                      "The rest of the sentence was changed too."),
                          note);
    }
}
