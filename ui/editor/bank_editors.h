#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class BankEditor;
class QWidget;

namespace quorvel::session {
class Session;
}

// The sentence-bank editors of the main window: Test > New sentence bank and
// Edit sentence bank open them, and closing the main window first asks each
// editor with unsaved changes, as closing the editor itself does.
class BankEditors : public QObject {
    Q_OBJECT

public:
    // `useBank` opens a saved bank as Test > Open sentence bank does.
    BankEditors(quorvel::session::Session& session, QWidget* window,
                std::function<bool(const QString& path)> useBank,
                std::optional<unsigned> seed = std::nullopt);

    // An editor on a bank made from the template.
    BankEditor* newBank();
    // An editor on the file in use, or on a copy of the built-in sentences to
    // be saved under a name of its own. A file open in an editor already
    // brings that editor up.
    BankEditor* editBankInUse();
    QList<BankEditor*> editors() const;

    // Asks every editor with unsaved changes; closes them all and returns
    // true unless one was cancelled.
    bool closeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BankEditor* open(const QString& text, const QString& path,
                     std::function<QString()> untitledName);

    quorvel::session::Session& session_;
    BankEditor* bringUp(BankEditor* editor);

    QWidget* window_;
    std::function<bool(const QString&)> useBank_;
    std::optional<unsigned> seed_;
    QList<QPointer<BankEditor>> editors_;
};
