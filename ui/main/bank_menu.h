#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace Ui {
class TfPrepositions;
}

namespace quorvel::session {
class Session;
}

// The Test menu's banks and the title line over the drill: which bank is in
// use, as the session has it, and the banks opened before, by any means.
class BankMenu {
    Q_DECLARE_TR_FUNCTIONS(TfPrepositions)

public:
    BankMenu(quorvel::session::Session& session, Ui::TfPrepositions& form, QWidget* window);

    // How a bank opened again from the menu is taken up, as the window takes
    // any bank it opens.
    void setReopen(std::function<void(const QString&)> reopen) { reopen_ = std::move(reopen); }

    // Uses the bank in the file; a file with any error is refused with its
    // errors shown. True when the bank in use changed.
    bool open(const QString& path);
    // Asks for a bank file and opens it.
    bool askAndOpen();
    bool useBuiltIn();
    bool useLoaded();

    // The checks, the loaded bank's entry, the banks opened before and the
    // title line, anew.
    void show();
    // "English Grammar: Prepositions.", or the line of the bank in use.
    QString titleLine() const;

    // The entries of the banks opened before, the latest first.
    const QList<QAction*>& recentEntries() const { return recent_; }

private:
    void showRecent();

    quorvel::session::Session& session_;
    Ui::TfPrepositions& form_;
    QWidget* window_;
    std::function<void(const QString&)> reopen_;
    QList<QAction*> recent_;
};
