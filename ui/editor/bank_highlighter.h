#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours the parts of a sentence bank as the parser reads them: the header,
// the title, comments, list names and their entries, and in sentences the
// [preposition] groups and {list} placeholders.
class BankHighlighter : public QSyntaxHighlighter {
public:
    explicit BankHighlighter(QTextDocument* document);

    enum class Part { Header, Title, Comment, ListName, ListEntry, Preposition, Placeholder };
    const QTextCharFormat& format(Part part) const { return formats_[static_cast<int>(part)]; }

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightList(const QString& text);
    void highlightSentence(const QString& text);
    void apply(qsizetype start, qsizetype length, Part part)
    {
        setFormat(static_cast<int>(start), static_cast<int>(length), format(part));
    }

    QTextCharFormat formats_[7];
};
