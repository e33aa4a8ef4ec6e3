#include "ui/main/drill_screen.h"

#include "drill/scoring.h"
#include "drill/typed_text.h"
#include "ui/main/window_fonts.h"
#include "ui/texts/correction_marking.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/figure_texts.h"
#include "ui/texts/why_texts.h"
#include "ui_tf_prepositions.h"

#include <QPlainTextEdit>

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextOption>

#include <utility>
#include <variant>

namespace {

using namespace quorvel;

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// The memo's one line reads in this direction, from its leading side.
void setLineDirection(QPlainTextEdit& memo, Qt::LayoutDirection direction)
{
    QTextBlockFormat format;
    format.setLayoutDirection(direction);
    format.setAlignment(Qt::AlignLeading);
    QTextCursor(memo.document()).setBlockFormat(format);
}

// A plain-text memo aligns all its lines alike, whatever their blocks ask.
// Justified, a line of a right-to-left note stands at the right, one of an
// English sentence at the left; only where a note can read right to left.
void alignByDirection(QPlainTextEdit& memo)
{
    QTextOption option = memo.document()->defaultTextOption();
    option.setAlignment(QGuiApplication::layoutDirection() == Qt::RightToLeft ? Qt::AlignJustify
                                                                              : Qt::AlignLeft);
    memo.document()->setDefaultTextOption(option);
}

}  // namespace

DrillScreen::DrillScreen(QWidget& window, const Ui::TfPrepositions& form, Hooks hooks)
    : window_(window), form_(form), hooks_(std::move(hooks))
{
}

void DrillScreen::retranslate()
{
    showHeading();
    showFeedback();
    showEvaluation();
}

void DrillScreen::setHeading(const drill::Heading& heading)
{
    heading_ = heading;
    showHeading();
}

QString DrillScreen::headingText() const
{
    const bool practice = heading_.kind == drill::TestKind::Practice;
    const bool listening = heading_.kind == drill::TestKind::Listening;
    if (!heading_.question) {
        //: Heading above the sentence before the first question of a
        //: listening test (Test > New listening test).
        if (listening) return tr("Listening", "heading");
        //: Heading above the sentence before the first question of a
        //: practice of the sentences due (Test > Practise mistakes).
        if (practice) return tr("Practice", "heading");
        //: Heading above the sentence before the first question of a test.
        return tr("Question", "heading");
    }
    const auto number = ui::figureText(heading_.question->number);
    const auto total = ui::figureText(heading_.question->total);
    //: Heading above the sentence in a practice: question %1 of %2, for
    //: example "Practice 3/12".
    if (practice) return tr("Practice %1/%2", "heading").arg(number, total);
    //: Heading above the sentence in a listening test: question %1 of %2, for
    //: example "Listening 3/20".
    if (listening) return tr("Listening %1/%2", "heading").arg(number, total);
    //: Heading above the sentence: question %1 of %2, for example "Question 3/20".
    return tr("Question %1/%2", "heading").arg(number, total);
}

void DrillScreen::showHeading()
{
    const QString heading = headingText();
    form_.laQuestion->setText(heading);
    // The memo's name stays "Question"; a screen reader hears the progress
    // too, and which blank the options fill. The row holds a question only
    // while the learner answers by choosing.
    const auto blank = form_.choicesRow->selectedBlank();
    form_.edQuestion->setAccessibleDescription(
        //: Screen-reader description of the sentence box while answering by
        //: choosing: %1 is the heading such as "Question 3/20", then which
        //: blank of how many the options fill.
        blank ? tr("%1. Blank %2 of %3 selected")
                    .arg(heading, ui::figureText(blank->index + 1), ui::figureText(blank->count))
              : heading);
}

void DrillScreen::setQuestionText(const std::string& text)
{
    form_.choicesRow->clearQuestion();
    form_.edQuestion->setPlainText(fromStd(text));
}

std::string DrillScreen::questionText() const
{
    return form_.edQuestion->toPlainText().toStdString();
}

void DrillScreen::clearFeedback()
{
    feedback_.reset();
    hint_.reset();
    showFeedback();
}

void DrillScreen::showHint(std::size_t blank, const bank::Rule& rule)
{
    hint_ = Hint{blank, &rule};
    showFeedback();
}

void DrillScreen::setFeedback(const drill::Feedback& feedback)
{
    feedback_ = feedback;
    showFeedback();
}

void DrillScreen::showFeedback()
{
    writeFeedback();
    // Every line of it is read at once; the window grows for it if need be.
    ui::fitMemoToItsText(*form_.edAnswer);
}

void DrillScreen::writeFeedback()
{
    auto* memo = form_.edAnswer;
    alignByDirection(*memo);
    const auto* retry = feedback_ ? std::get_if<drill::AnswerRetry>(&*feedback_) : nullptr;
    if (!retry) form_.edQuestion->setExtraSelections({});
    if (retry) return showRetry(*retry);
    const auto* corrected = feedback_ ? std::get_if<drill::AnswerCorrected>(&*feedback_) : nullptr;
    if (!corrected) {
        const auto* correct = feedback_ ? std::get_if<drill::AnswerCorrect>(&*feedback_) : nullptr;
        memo->setPlainText(correct ? ui::correctText(correct->alsoRight) : hintLine());
        memo->setAccessibleDescription(QString());
        // A note of the program reads in the interface's direction.
        if (correct || hint_) setLineDirection(*memo, QGuiApplication::layoutDirection());
        return;
    }
    // The sentence is English and reads left to right.
    memo->setPlainText(fromStd(corrected->sentence));
    const auto why = ui::whyLines(corrected->why);
    // A screen reader hears the correction, then why.
    memo->setAccessibleDescription(
        (QStringList{ui::correctionDescription(corrected->correction)} + why).join(u' '));
    setLineDirection(*memo, Qt::LeftToRight);
    markCorrectedSentence(*memo->document(), corrected->correction,
                          memo->palette().color(QPalette::Base).lightness() < 128,
                          ui::correctionDescription(corrected->correction, true), why);
}

QString DrillScreen::hintLine() const
{
    return hint_ ? ui::hintText(hint_->blank, *hint_->rule) : QString();
}

void DrillScreen::showRetry(const drill::AnswerRetry& retry)
{
    const auto& correction = retry.correction;
    auto* memo = form_.edAnswer;
    QStringList wrong;
    for (std::size_t i = 0; i < correction.blanks.size(); ++i) {
        if (correction.blanks[i].wrong) wrong << ui::figureText(static_cast<int>(i + 1));
    }
    memo->setPlainText(
        correction.restChanged
            //: Shown in the correct-answer box after a false first try when a
            //: second is allowed and the learner changed more than the blanks.
            ? tr("Not yet right. Correct the sentence and answer once more.") + u'\n' +
                  ui::restChangedNote(correction)
            //: Shown in the correct-answer box after a false first try when a
            //: second is allowed; the wrong blanks are marked in the sentence.
            : tr("Not yet right: the marked blanks are wrong. Correct them and answer once more.") +
                  (hint_ ? u'\n' + hintLine() : QString()));
    setLineDirection(*memo, QGuiApplication::layoutDirection());
    memo->setAccessibleDescription(wrong.isEmpty() || correction.restChanged
                                       ? QString()
                                       //: Screen-reader text before a second try; %1 lists the
                                       //: numbers of the wrong blanks, for example "1, 3".
                                       : tr("Wrong blanks: %1.")
                                             .arg(wrong.join(QCoreApplication::translate(
                                                 "TfPrepositions", ", ", "list separator"))));

    // The entries as they stand in the question box, which the learner edits;
    // the marks move with the text.
    auto* question = form_.edQuestion;
    const auto text = question->toPlainText().toStdString();
    const auto typed = drill::withoutSurroundingBlanks(text);
    const auto offset = static_cast<std::size_t>(typed.data() - text.data());
    const auto spans = drill::entrySpans(retry.question, typed);
    QList<QTextEdit::ExtraSelection> marks;
    const bool dark = question->palette().color(QPalette::Base).lightness() < 128;
    const auto utf16 = [&text](std::size_t bytes) {
        return static_cast<int>(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(bytes)).size());
    };
    for (std::size_t i = 0; spans && i < spans->size() && i < correction.blanks.size(); ++i) {
        if (!correction.blanks[i].wrong || (*spans)[i].length == 0) continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(question->document());
        mark.cursor.setPosition(utf16(offset + (*spans)[i].start));
        mark.cursor.setPosition(utf16(offset + (*spans)[i].start + (*spans)[i].length),
                                QTextCursor::KeepAnchor);
        mark.format = wrongEntryFormat(dark);
        marks << mark;
    }
    question->setExtraSelections(marks);
}

void DrillScreen::setEvaluation(const std::optional<drill::Evaluation>& evaluation)
{
    evaluation_ = evaluation;
    showEvaluation();
}

void DrillScreen::showEvaluation()
{
    // The space keeps a count off the box's edge, as the program always had it.
    const auto count = [this](int value) {
        return evaluation_ ? ui::figureText(value) + u' ' : QString();
    };
    const auto& figures = evaluation_.value_or(drill::Evaluation{});
    form_.edQuestions->setText(count(figures.questions));
    form_.edCorrect->setText(count(figures.correct));
    form_.edFalse->setText(count(figures.wrong));
    form_.edNoAnsw->setText(count(figures.noAnswer));
    form_.edSuccess->setText(evaluation_ ? ui::percentText(figures.successPercent) : QString());
}

void DrillScreen::setButtons(bool questionEnabled, bool answerEnabled)
{
    form_.btQuestion->setEnabled(questionEnabled);
    form_.btAnswer->setEnabled(answerEnabled);
    if (hooks_.buttonsSet) hooks_.buttonsSet();
}

void DrillScreen::showFinished(const drill::TestFinished& finished)
{
    const bool practice = finished.kind == drill::TestKind::Practice;
    QMessageBox box(QMessageBox::Information, ui::dialogCaption(),
                    //: Message at the end of a practice of the sentences due
                    //: (Test > Practise mistakes).
                    practice ? tr("All sentences done. Practice finished.")
                             //: Message at the end of a test.
                             : tr("All questions done. Prepositions test finished."),
                    QMessageBox::Ok, &window_);
    box.setObjectName(QStringLiteral("finishedMessage"));
    //: The score under the message at the end of a test: %1 answers right of
    //: %2 questions, %3 their share with its percent sign, for example "16 of
    //: 20 correct, 80%".
    box.setInformativeText(
        tr("%1 of %2 correct, %3")
            .arg(ui::figureText(finished.correct), ui::figureText(finished.questions),
                 ui::percentText(drill::successPercent(finished.questions, finished.correct,
                                                       finished.wrong, 0, 0))));
    //: Button beside OK in the message at the end of a test: opens the review
    //: of the test just finished. The letter after & is its Alt shortcut.
    auto* review = box.addButton(tr("&Review"), QMessageBox::ActionRole);
    review->setObjectName(QStringLiteral("btFinishedReview"));
    QPushButton* practise = nullptr;
    if (hooks_.practiceDue && hooks_.practiceDue()) {
        //: Button beside OK in the message at the end of a test, shown when
        //: sentences are due: starts a practice of them, as Test > Practise
        //: mistakes does. The letter after & is its Alt shortcut.
        practise = box.addButton(tr("&Practise mistakes"), QMessageBox::ActionRole);
        practise->setObjectName(QStringLiteral("btFinishedPractise"));
    }
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    const auto* clicked = box.clickedButton();
    const auto choice = clicked == review                           ? FinishChoice::Review
                        : clicked != nullptr && clicked == practise ? FinishChoice::Practise
                                                                    : FinishChoice::Nothing;
    if (hooks_.finishChosen) hooks_.finishChosen(choice);
}
