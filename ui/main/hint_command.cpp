/*
 * Ties the Test > Hint entry to the drill: update() sets its state and tooltip from the drill's
 * phase and hints, and show() turns the memo's cursor into a blank, asks the drill for that
 * blank's rule and passes it to the screen. The entry follows the drill only when update() is
 * called after a change.
 */
#include "ui/main/hint_command.h"

#include "drill/blank_position.h"
#include "drill/drill.h"
#include "ui/main/drill_screen.h"
#include "ui_tf_prepositions.h"

#include <QCoreApplication>
#include <QTextCursor>

HintCommand::HintCommand(quorvel::drill::Drill& drill, Ui::TfPrepositions& form,
                         DrillScreen& screen, QObject* parent)
    : QObject(parent), drill_(drill), form_(form), screen_(screen)
{
    // The greyed entry's tooltip says why it is greyed.
    form_.mTest->setToolTipsVisible(true);
    connect(form_.mTestHint, &QAction::triggered, this, [this] { show(); });
}

void HintCommand::update()
{
    const bool asking = quorvel::drill::buttonsFor(drill_.phase()).answer;
    const bool hint = drill_.hasHint();
    form_.mTestHint->setEnabled(hint);
    QString tip;
    // While no answer is awaited the tip stays empty, since the missing rules are not the reason
    // then.
    if (asking && !hint) {
        //: Tooltip of the greyed Test > Hint entry: the sentence bank names no
        //: rule for any blank of the question on screen.
        tip = QCoreApplication::translate("TfPrepositions",
                                          "The blanks of this question have no rules to hint at.");
    }
    form_.mTestHint->setToolTip(tip);
}

void HintCommand::show()
{
    const auto* memo = form_.edQuestion;
    const auto text = memo->toPlainText();
    const auto cursor = memo->textCursor();
    const auto bytes = [&text](int position) {
        // Cursor positions count UTF-16 units, but the question is searched as UTF-8 bytes: with
        // one "é" before the cursor, position 1 becomes byte 2.
        return static_cast<std::size_t>(text.left(position).toUtf8().size());
    };
    const auto blank =
        quorvel::drill::blankForHint(drill_.fields().CurrentQuestion, text.toStdString(),
                                     bytes(cursor.selectionStart()), bytes(cursor.selectionEnd()));
    if (const auto hint = drill_.hint(blank)) screen_.showHint(hint->blank, *hint->rule);
}
