#pragma once

#include "drill/drill.h"

#include <QObject>

#include <memory>

class Speaker;

namespace Ui {
class TfPrepositions;
}

// Test > Listen, its button and Ctrl+L; Test > New listening test; Options >
// Read aloud after each answer and Options > Voice. Before the answer the
// sentence is read with a pause at each blank, after it whole; a listening
// test reads each new sentence whole. Without an engine with an English
// voice the entries are greyed with a tooltip naming what to install.
class ListenCommand final : public QObject {
public:
    ListenCommand(quorvel::drill::Drill& drill, Ui::TfPrepositions& form, QWidget* window);
    ~ListenCommand() override;

    // The tests' own speaker in place of Qt's.
    void useSpeaker(std::unique_ptr<Speaker> speaker);
    // Follows the drill: greys or enables the entries, and reads what a new
    // phase reads by itself.
    void update();

protected:
    // The tooltips follow the interface language.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listen();
    void newListening();
    void askVoice();
    QString sentence() const;

    quorvel::drill::Drill& drill_;
    Ui::TfPrepositions& form_;
    QWidget* window_;
    std::unique_ptr<Speaker> speaker_;
    quorvel::drill::Phase phase_ = quorvel::drill::Phase::Ready;
    int questionNo_ = 0;
    bool asked_ = false;  // whether the speaker was asked if it has a voice
};
