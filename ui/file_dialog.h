#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// How one of the program's file dialogs opens.
struct FileDialogSetup {
    QString objectName;
    QString title;  // empty: the platform's
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QStringList filters;
    QString suffix;  // added to a name typed without one
    QString folder;
    QString fileName;  // proposed; empty for none
    // Off where the caller asks about the files it will really write.
    bool confirmOverwrite = true;
    bool detailView = false;
};

// The file chosen, or nothing when the dialog was cancelled.
std::optional<QString> askForFile(QWidget* parent, const FileDialogSetup& setup);
