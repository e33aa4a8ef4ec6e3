/*
 * Routes key presses in the question's text box and on its buttons: Enter clicks the focused
 * button or takes the test's next step, F3 selects the next blank, and digits pick a choice when
 * choosing is on. A press returned as true goes no further; others reach the widget as usual.
 */
#include "ui/main/question_keys.h"

#include "bank/generator.h"
#include "ui/main/answer_choices.h"
#include "ui_tf_prepositions.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocument>

QuestionKeys::QuestionKeys(Ui::TfPrepositions& form, std::function<bool()> finished,
                           QObject* parent)
    : QObject(parent), form_(form), finished_(std::move(finished))
{
    form_.edQuestion->installEventFilter(this);
    form_.btQuestion->installEventFilter(this);
    form_.btAnswer->installEventFilter(this);
    // Only the option buttons that exist now are watched; one added later would not get Enter's
    // click.
    for (auto* option : form_.choicesRow->findChildren<QPushButton*>())
        option->installEventFilter(this);
}

bool QuestionKeys::eventFilter(QObject* watched, QEvent* event)
{
    // The form is gone before the window's own events of closing reach here:
    // only a key press looks at it.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        // Enter on the number pad carries KeypadModifier, which is masked out so that both Enter
        // keys count as plain.
        const bool plainEnter = enter && (key->modifiers() & ~Qt::KeypadModifier) == 0;
        if (!plainEnter || key->isAutoRepeat()) return false;
        button->click();
        return true;
    }
    if (watched != form_.edQuestion) return false;
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
        selectNextBlank(form_.edQuestion);
        return true;
    }
    const bool plainKey = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Key 1 picks index 0, key 2 index 1. When choose() refuses the index, the key goes on and is
    // typed as usual.
    if (form_.mOptionsChoosing->isChecked() && plainKey && key->key() >= Qt::Key_1 &&
        key->key() < Qt::Key_1 + AnswerChoices::kButtons &&
        form_.choicesRow->choose(key->key() - Qt::Key_1)) {
        return true;
    }
    // Shift+Enter is left to the text box.
    if (!enter || (key->modifiers() & Qt::ShiftModifier)) return false;
    if (key->isAutoRepeat()) return true;  // a held key answers once
    // The order matters: an open question is answered first, then the next one asked, and a new
    // test starts only when neither button is enabled and the test is finished.
    if (form_.btAnswer->isEnabled()) {
        form_.btAnswer->click();
    } else if (form_.btQuestion->isEnabled()) {
        form_.btQuestion->click();
    } else if (finished_()) {
        form_.mTestNew->trigger();
    }
    // Enter is swallowed even when no step was possible, so it puts no line break into the
    // question.
    return true;
}

void selectNextBlank(QPlainTextEdit* memo)
{
    const QString blank = QString::fromLatin1(quorvel::bank::kShortBlankText);
    auto* document = memo->document();
    // Searching from the selection's end skips the blank already selected; after the last one the
    // search wraps to the start. Without a blank the cursor stays.
    auto found = document->find(blank, memo->textCursor().selectionEnd());
    if (found.isNull()) found = document->find(blank, 0);
    if (!found.isNull()) memo->setTextCursor(found);
}
