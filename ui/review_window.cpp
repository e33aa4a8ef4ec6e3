/*
 * Builds a dialog with one table row for each question of a test. The constructor counts the
 * correct outcomes for the summary line, sizes the table and lets addRow fill it. For a question
 * not answered correctly, addRow runs the blank check again on the stored texts, so the marks need
 * nothing beyond what the record holds. Each cell of a row carries the same spoken text, so a
 * screen reader gets the whole row from whichever cell is current.
 */
#include "ui/review_window.h"

#include "drill/correction.h"
#include "drill/review_text.h"
#include "ui/correction_marking.h"
#include "ui_review_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTextDocument>

namespace drill = quorvel::drill;
using quorvel::history::HistoryRow;

namespace {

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

}  // namespace

ReviewWindow::ReviewWindow(const quorvel::history::ReviewedTest& test, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReviewWindow>())
{
    ui->setupUi(this);
    int correct = 0;
    for (const auto& question : test.questions)
        correct += question.outcome == drill::Outcome::Correct;
    const auto kind = test.kind == drill::TestKind::Practice ? tr("Practice") : tr("Test");
    const int counted = static_cast<int>(test.questions.size());
    //: %1 is "Test" or "Practice", %n the questions counted, %2 the correct ones.
    const auto summary = counted == 1
                             ? tr("%1: 1 question counted, %2 correct.")
                             : tr("%1: %n questions counted, %2 correct.", nullptr, counted);
    // tr() has already put the count in place of %n; the two arg calls then fill %1 and %2 in that
    // order, as in "Test: 20 questions counted, 17 correct."
    ui->laSummary->setText(summary.arg(kind).arg(correct));
    // The rows must exist before addRow runs: setItem puts nothing into a row beyond the row
    // count.
    ui->twQuestions->setRowCount(static_cast<int>(test.questions.size()));
    for (int row = 0; row < static_cast<int>(test.questions.size()); ++row)
        addRow(row, test.questions[static_cast<std::size_t>(row)]);
    ui->twQuestions->resizeColumnsToContents();
    ui->twQuestions->resizeRowsToContents();
    ui->twQuestions->horizontalHeader()->setStretchLastSection(true);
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
    // A correct row keeps the empty correction, which reviewRowText receives as it is.
    if (question.outcome != drill::Outcome::Correct) {
        correction = drill::checkBlanks(question.question.toStdString(), answer, typed);
    }
    const auto spoken = QString::fromStdString(
        drill::reviewRowText(question.position, question.outcome, typed, answer, correction));
    const QString cells[] = {
        QString::number(question.position), outcomeText(question.outcome),
        question.outcome == drill::Outcome::NoAnswer ? QString() : question.typed, question.answer};
    for (int column = 0; column < 4; ++column) {
        auto* item = new QTableWidgetItem(cells[column]);
        item->setData(Qt::AccessibleTextRole, spoken);
        ui->twQuestions->setItem(row, column, item);
    }
    if (question.outcome == drill::Outcome::Correct) return;
    // The correct sentence, marked as the feedback memo marks it.
    QTextDocument document;
    document.setPlainText(question.answer);
    // Lightness runs from 0 to 255, so a base colour below 128 counts as dark.
    markCorrectedSentence(document, correction, palette().color(QPalette::Base).lightness() < 128);
    auto* label = new QLabel;
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setText(document.toHtml());
    label->setAccessibleName(spoken);
    // The label lies on top of the item, whose own text would show through; the plain sentence
    // stays available under UserRole.
    ui->twQuestions->item(row, 3)->setText(QString());
    ui->twQuestions->item(row, 3)->setData(Qt::UserRole, question.answer);
    ui->twQuestions->setCellWidget(row, 3, label);
}
