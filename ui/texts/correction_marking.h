#pragma once

#include "drill/correction.h"

#include <QString>
#include <QStringList>
#include <QTextCharFormat>

class QTextDocument;

// Marks a corrected sentence, the document's whole text: every preposition
// bold, the wrong ones also red and underlined, a slip (the right preposition
// with another capital or extra spaces) amber with a dotted line, so colour
// is never needed. A slip note, when given, follows the sentence as a line,
// and each further note as one of its own.
void markCorrectedSentence(QTextDocument& document, const quorvel::drill::Correction& correction,
                           bool darkTheme, const QString& slipNote = {},
                           const QStringList& notes = {});

// How a wrong preposition is marked: bold, red and underlined.
QTextCharFormat wrongEntryFormat(bool darkTheme);
