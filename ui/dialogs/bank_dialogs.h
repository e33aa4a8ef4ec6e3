#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The file dialog and the error box of sentence-bank files.
class BankDialogs {
    Q_DECLARE_TR_FUNCTIONS(BankDialogs)

public:
    // Open: an existing bank; save: a name, ".qvbank" added when missing and
    // an existing file replaced only when confirmed. Nothing on cancel.
    static std::optional<QString> askPath(QWidget* parent, QFileDialog::AcceptMode mode,
                                          const QString& folder);
    // Says the bank in use stays, and lists the file's errors: the first ones
    // in the box, all of them behind its details.
    static void showErrors(QWidget* parent, const QString& path,
                           const std::vector<std::string>& errorLines);
};
