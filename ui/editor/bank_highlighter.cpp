/*
 * Colours a bank's text one line at a time. The first line is told by its position, the others by
 * the kind the bank code gives them. Comments and titles take one format over the whole line,
 * while lists, rules and sentences are split further by their punctuation. No state passes from
 * one line to the next, so a bracket left open never colours the line below.
 */
#include "ui/editor/bank_highlighter.h"

#include "bank/bank_lines.h"

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>

namespace {

QTextCharFormat coloured(const char* colour, bool bold = false, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(QColor(QLatin1String(colour)));
    if (bold) format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    return format;
}

}  // namespace

BankHighlighter::BankHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document), formats_{coloured("#6a1b9a", true),
                                             coloured("#6a1b9a", true),
                                             coloured("#757575", false, true),
                                             coloured("#00695c", true),
                                             coloured("#2e7d32"),
                                             coloured("#c62828", true),
                                             coloured("#1565c0")}
{
}

void BankHighlighter::highlightBlock(const QString& text)
{
    // Tested before the line's kind, so the first line is coloured as the header whatever it
    // holds.
    if (currentBlock().blockNumber() == 0) return apply(0, text.size(), Part::Header);
    switch (quorvel::bank::lineKind(text.toStdString())) {
        case quorvel::bank::LineKind::Blank:
            break;
        case quorvel::bank::LineKind::Comment:
            apply(0, text.size(), Part::Comment);
            break;
        case quorvel::bank::LineKind::Title:
            apply(0, text.size(), Part::Title);
            break;
        case quorvel::bank::LineKind::List:
        case quorvel::bank::LineKind::Rule:
            highlightList(text);
            break;
        case quorvel::bank::LineKind::Sentence:
            highlightSentence(text);
            break;
    }
}

void BankHighlighter::highlightList(const QString& text)
{
    const auto colon = text.indexOf(u':');
    // Without a colon there are no entries to split off yet.
    if (colon < 0) return apply(0, text.size(), Part::ListName);
    apply(0, colon + 1, Part::ListName);
    // The bars between the entries keep the text's own colour.
    for (auto start = colon + 1; start < text.size();) {
        auto bar = text.indexOf(u'|', start);
        // The last entry has no bar after it and runs to the line's end. In "a: b|c" the entries
        // are coloured from 2 for 2 characters and from 5 for 1.
        if (bar < 0) bar = text.size();
        apply(start, bar - start, Part::ListEntry);
        start = bar + 1;
    }
}

void BankHighlighter::highlightSentence(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = text[i];
        if (c != u'[' && c != u'{') continue;
        const auto close = text.indexOf(c == u'[' ? u']' : u'}', i + 1);
        // An unclosed bracket colours the rest of the line.
        const auto end = close < 0 ? text.size() : close + 1;
        apply(i, end - i, c == u'[' ? Part::Preposition : Part::Placeholder);
        // Goes on after the closing bracket, so a placeholder inside a [ ] group keeps the group's
        // colour. For "a [in|on] b", i becomes 8 and the loop resumes at 9.
        i = end - 1;
    }
}
