#pragma once

#include <QObject>

#include <functional>

class QPlainTextEdit;

namespace Ui {
class TfPrepositions;
}

// The keys of the question box: F3 goes to the next blank, 1 to 4 choose an
// option, and Enter answers, asks the next question or, after the end of a
// test, starts the next one, so that a whole test runs from the keys. Enter on
// a focused button of the drill presses it, as Space does.
class QuestionKeys : public QObject {
    Q_OBJECT

public:
    // `finished` tells whether the test in progress has ended. It watches the
    // memo and the buttons from now on.
    QuestionKeys(Ui::TfPrepositions& form, std::function<bool()> finished, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::TfPrepositions& form_;
    std::function<bool()> finished_;
};

// Selects the next "___" after the cursor in the memo, wrapping.
void selectNextBlank(QPlainTextEdit* memo);
