#include "ui/main/question_keys.h"

#include "bank/generator.h"
#include "ui/main/answer_choices.h"
#include "ui_tf_prepositions.h"

#include <QKeyEvent>
#include <QTextDocument>

QuestionKeys::QuestionKeys(Ui::TfPrepositions& form, std::function<bool()> finished,
                           QObject* parent)
    : QObject(parent), form_(form), memo_(form.edQuestion), finished_(std::move(finished))
{
}

bool QuestionKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The form is gone before the window's own events of closing reach here:
    // only a key in the memo looks at it.
    if (event->type() != QEvent::KeyPress || watched != memo_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
        selectNextBlank(form_.edQuestion);
        return true;
    }
    const bool plainKey = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (form_.mOptionsChoosing->isChecked() && plainKey && key->key() >= Qt::Key_1 &&
        key->key() < Qt::Key_1 + AnswerChoices::kButtons &&
        form_.choicesRow->choose(key->key() - Qt::Key_1)) {
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & Qt::ShiftModifier)) return false;
    if (form_.btAnswer->isEnabled()) {
        form_.btAnswer->click();
    } else if (form_.btQuestion->isEnabled()) {
        form_.btQuestion->click();
    } else if (finished_()) {
        form_.mTestNew->trigger();
    }
    return true;
}

void selectNextBlank(QPlainTextEdit* memo)
{
    const QString blank = QString::fromLatin1(quorvel::bank::kShortBlankText);
    auto* document = memo->document();
    auto found = document->find(blank, memo->textCursor().selectionEnd());
    if (found.isNull()) found = document->find(blank, 0);
    if (!found.isNull()) memo->setTextCursor(found);
}
