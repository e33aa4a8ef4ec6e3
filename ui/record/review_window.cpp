#include "ui/record/review_window.h"

#include "drill/correction.h"
#include "drill/review_text.h"
#include "ui/texts/correction_marking.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/languages.h"
#include "ui/texts/text_size.h"
#include "ui_review_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace drill = quorvel::drill;
using quorvel::history::HistoryRow;

namespace {

constexpr int kTypedColumn = 2;
constexpr int kSentenceColumn = 3;

QString outcomeText(drill::Outcome outcome)
{
    switch (outcome) {
        case drill::Outcome::Correct:
            return ReviewWindow::tr("correct");
        case drill::Outcome::False:
            return ReviewWindow::tr("false");
        case drill::Outcome::NoAnswer:
            break;
    }
    return ReviewWindow::tr("no answer");
}

// A row read out in the interface language; the sentences in it stay English.
drill::ReviewPhrases rowPhrases()
{
    const auto phrase = [](const QString& text) { return text.toStdString(); };
    drill::ReviewPhrases phrases;
    //: Screen-reader text of a row; %1 is the question's number, %2 the sentence.
    phrases.correct = phrase(ReviewWindow::tr("Question %1, correct: %2"));
    //: Screen-reader text of a row; %1 is the question's number, %2 the correct sentence.
    phrases.noAnswer = phrase(ReviewWindow::tr("Question %1, no answer: correct is %2"));
    //: Screen-reader text of a row; %1 is the question's number, %2 tells
    //: what was wrong, in the phrases below.
    phrases.falseAnswer = phrase(ReviewWindow::tr("Question %1, false: %2"));
    //: Part of a row's screen-reader text; %1 is what the learner wrote, %2 the correct text.
    phrases.wrote = phrase(ReviewWindow::tr("you wrote %1, correct is %2"));
    //: Part of a row's screen-reader text; %1 is the right preposition.
    phrases.leftEmpty = phrase(ReviewWindow::tr("you left a blank empty, correct is %1"));
    //: Separator between the blanks told in a row's screen-reader text.
    phrases.separator = phrase(ReviewWindow::tr("; ", "separator"));
    return phrases;
}

// Shows a sentence of the test: English, so left to right also in a window
// laid out right to left, wrapped to its column, and on a selected row in the
// selection's text colour with the marking's weight and underline kept.
class SentenceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const auto* style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);

        const bool selected = option.state & QStyle::State_Selected;
        auto document = layOut(index, option.rect.width(), selected, option.font);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = option.palette;
        context.palette.setColor(
            QPalette::Text,
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->save();
        painter->translate(option.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
        document->documentLayout()->draw(painter, context);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int width = option.rect.width() > 0 ? option.rect.width() : 400;
        auto document = layOut(index, width, false, option.font);
        return {static_cast<int>(std::ceil(document->idealWidth())),
                static_cast<int>(std::ceil(document->size().height()))};
    }

private:
    // In the table's font, which View > Larger text scales.
    static std::unique_ptr<QTextDocument> layOut(const QModelIndex& index, int width, bool selected,
                                                 const QFont& font)
    {
        auto document = std::make_unique<QTextDocument>();
        document->setDefaultFont(font);
        QTextOption option = document->defaultTextOption();
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document->setDefaultTextOption(option);
        const auto marked = index.data(ReviewWindow::kMarkedSentenceRole).toString();
        if (marked.isEmpty()) {
            document->setPlainText(index.data(Qt::DisplayRole).toString());
        } else {
            document->setHtml(marked);
        }
        if (!marked.isEmpty() && font.pointSizeF() > 0) {
            // The marked sentence names a size of its own; the table's wins.
            QTextCharFormat size;
            size.setFontPointSize(font.pointSizeF());
            QTextCursor all(document.get());
            all.select(QTextCursor::Document);
            all.mergeCharFormat(size);
        }
        if (selected) {
            // The marking's colour is meant for the base colour, not the selection's.
            for (auto block = document->begin(); block != document->end(); block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    QTextCursor cursor(document.get());
                    cursor.setPosition(fragment.fragment().position());
                    cursor.setPosition(
                        fragment.fragment().position() + fragment.fragment().length(),
                        QTextCursor::KeepAnchor);
                    auto format = fragment.fragment().charFormat();
                    format.clearForeground();
                    cursor.setCharFormat(format);
                }
            }
        }
        document->setTextWidth(width);
        return document;
    }
};

}  // namespace

ReviewWindow::ReviewWindow(const quorvel::history::ReviewedTest& test, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReviewWindow>())
{
    ui->setupUi(this);
    ui->twQuestions->setFont(
        quorvel::ui::scaledFont(ui->twQuestions->font(), quorvel::ui::savedTextSteps()));
    int correct = 0;
    for (const auto& question : test.questions)
        correct += question.outcome == drill::Outcome::Correct;
    auto kind = test.kind == drill::TestKind::Practice ? tr("Practice") : tr("Test");
    //: Review's heading of a listening test (Test > New listening test).
    if (test.kind == drill::TestKind::Listening) kind = tr("Listening test");
    const int counted = static_cast<int>(test.questions.size());
    //: %1 is "Test" or "Practice", %Ln the questions counted, %2 the correct ones.
    const auto summary = counted == 1
                             ? tr("%1: 1 question counted, %2 correct.")
                             : tr("%1: %Ln questions counted, %2 correct.", nullptr, counted);
    // Figures as the interface language writes them, as everywhere else.
    ui->laSummary->setText(summary.arg(kind, quorvel::ui::interfaceLocale().toString(correct)));
    ui->twQuestions->setRowCount(static_cast<int>(test.questions.size()));
    for (int row = 0; row < static_cast<int>(test.questions.size()); ++row)
        addRow(row, test.questions[static_cast<std::size_t>(row)]);
    auto* table = ui->twQuestions;
    auto* sentences = new SentenceDelegate(table);
    table->setItemDelegateForColumn(kTypedColumn, sentences);
    table->setItemDelegateForColumn(kSentenceColumn, sentences);
    table->resizeColumnToContents(0);
    table->resizeColumnToContents(1);
    // The sentences share the room; each row is as tall as its sentences then need.
    table->horizontalHeader()->setSectionResizeMode(kTypedColumn, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(kSentenceColumn, QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resize(900, 420);
    if (!test.questions.empty()) ui->twQuestions->selectRow(0);
    ui->twQuestions->setFocus(Qt::OtherFocusReason);
}

ReviewWindow::~ReviewWindow() = default;

void ReviewWindow::addRow(int row, const HistoryRow& question)
{
    const auto answer = question.answer.toStdString();
    const auto typed = question.typed.toStdString();
    drill::Correction correction;
    if (question.outcome != drill::Outcome::Correct) {
        correction = drill::checkBlanks(question.question.toStdString(), answer, typed);
    }
    const auto number = quorvel::ui::interfaceLocale().toString(question.position);
    const auto spoken = QString::fromStdString(drill::reviewRowText(
        number.toStdString(), question.outcome, typed, answer, correction, rowPhrases()));
    const QString cells[] = {
        number, outcomeText(question.outcome),
        question.outcome == drill::Outcome::NoAnswer ? QString() : question.typed, question.answer};
    for (int column = 0; column <= kSentenceColumn; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setData(Qt::AccessibleTextRole, spoken);
        ui->twQuestions->setItem(row, column, item);
    }
    if (question.outcome == drill::Outcome::Correct) return;
    // The correct sentence, marked and with its slip note as the feedback memo has them.
    QTextDocument document;
    document.setPlainText(question.answer);
    markCorrectedSentence(document, correction, palette().color(QPalette::Base).lightness() < 128,
                          quorvel::ui::correctionDescription(correction, true));
    // The cell lays its text out left to right for the English sentence; a
    // note in a right-to-left language stands on the right, as in the memo.
    for (auto block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().layoutDirection() != Qt::RightToLeft) continue;
        auto format = block.blockFormat();
        format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        QTextCursor(block).setBlockFormat(format);
    }
    ui->twQuestions->item(row, kSentenceColumn)->setData(kMarkedSentenceRole, document.toHtml());
}
