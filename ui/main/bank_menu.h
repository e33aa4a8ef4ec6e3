#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::session {
class Session;
}

// The Test menu's banks and the title line over the drill: which bank is in
// use, as the session has it.
class BankMenu {
    Q_DECLARE_TR_FUNCTIONS(TfPrepositions)

public:
    BankMenu(quorvel::session::Session& session, Ui::TfPrepositions& form, QWidget* window);

    // Uses the bank in the file; a file with any error is refused with its
    // errors shown. True when the bank in use changed.
    bool open(const QString& path);
    // Asks for a bank file and opens it.
    bool askAndOpen();
    bool useBuiltIn();
    bool useLoaded();

    // The checks, the loaded bank's entry and the title line, anew.
    void show();
    // "English Grammar: Prepositions.", or the line of the bank in use.
    QString titleLine() const;

private:
    quorvel::session::Session& session_;
    Ui::TfPrepositions& form_;
    QWidget* window_;
};
