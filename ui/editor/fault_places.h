#pragma once

#include "bank/bank_parser.h"

#include <QList>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

class QTextDocument;

// Where the check's places stand in the document: lines from 1, columns
// from 1 counting characters (a character beyond the BMP is two UTF-16 units).
QTextCursor cursorAt(QTextDocument* document, std::size_t line, std::size_t column);

// An underline under the word each fault stands at; a screenful's worth and
// more, not every one of ten thousand.
QList<QTextEdit::ExtraSelection> faultUnderlines(
    QTextDocument* document, const std::vector<quorvel::bank::BankError>& faults);
