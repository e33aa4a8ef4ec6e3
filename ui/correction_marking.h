#pragma once

#include "drill/correction.h"

class QTextDocument;

// Marks a corrected sentence, the document's whole text: every preposition
// bold, the wrong ones also red and underlined, so colour is never needed.
void markCorrectedSentence(QTextDocument& document, const quorvel::drill::Correction& correction,
                           bool darkTheme);
