#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <optional>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QWidget;

// How one of the program's file dialogs opens.
struct FileDialogSetup {
    QString objectName;
    QString title = {};  // empty: the platform's
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QStringList filters;
    QString suffix;  // added to a name typed without one
    QString folder = {};
    QString fileName = {};  // proposed; empty for none
    // Off where the caller asks about the files it will really write.
    bool confirmOverwrite = true;
    bool detailView = false;
};

// The file chosen, or nothing when the dialog was cancelled.
std::optional<QString> askForFile(QWidget* parent, const FileDialogSetup& setup);

// For a dialog's file field: a save dialog that starts at the file the field
// names and puts the chosen one into it. It asks nothing about replacing: the
// window asks once it is about to write.
void chooseFileInto(QLineEdit* field, FileDialogSetup setup);

// A dialog's file row: Choose opens chooseFileInto with the setup made at
// that moment (it may follow the dialog's other fields), and OK waits for a
// name unless `needed` says the dialog writes no file.
void bindFileRow(QLineEdit* field, QPushButton* choose, QPushButton* ok,
                 std::function<FileDialogSetup()> setup, std::function<bool()> needed = {});
// The name in the row, trimmed.
QString fileRowPath(const QLineEdit* field);
// The same as the system writes paths, for a request.
std::string fileRowNativePath(const QLineEdit* field);
