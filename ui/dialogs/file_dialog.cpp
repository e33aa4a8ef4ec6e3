/*
 * Turns a FileDialogSetup into a modal file dialog and ties a dialog's file row to it. A click on
 * the row's Choose button asks for a fresh setup, chooseFileInto fills in folder and name from the
 * field, and askForFile runs the dialog. The chosen path goes back into the field, whose change
 * signal then updates OK.
 */
#include "ui/dialogs/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

std::optional<QString> askForFile(QWidget* parent, const FileDialogSetup& setup)
{
    QFileDialog dialog(parent, setup.title);
    dialog.setObjectName(setup.objectName);
    dialog.setAcceptMode(setup.mode);
    dialog.setFileMode(setup.mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    if (setup.detailView) dialog.setViewMode(QFileDialog::Detail);
    if (!setup.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(setup.filters);
    if (!setup.suffix.isEmpty()) dialog.setDefaultSuffix(setup.suffix);
    dialog.setDirectory(setup.folder);
    if (!setup.fileName.isEmpty()) dialog.selectFile(setup.fileName);
    // constFirst needs a list that is not empty, hence the second test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void chooseFileInto(QLineEdit* field, FileDialogSetup setup)
{
    // Overrides whatever folder and name the caller's setup held: "/a/b.pdf" starts the dialog in
    // "/a" with "b.pdf" proposed.
    const QFileInfo current(field->text().trimmed());
    setup.folder = current.absolutePath();
    setup.fileName = current.fileName();
    setup.confirmOverwrite = false;
    if (const auto chosen = askForFile(field->window(), setup)) {
        field->setText(QDir::toNativeSeparators(*chosen));
    }
}

QString fileRowPath(const QLineEdit* field)
{
    return field->text().trimmed();
}

std::string fileRowNativePath(const QLineEdit* field)
{
    return QDir::toNativeSeparators(fileRowPath(field)).toStdString();
}

void bindFileRow(QLineEdit* field, QPushButton* choose, QPushButton* ok,
                 std::function<FileDialogSetup()> setup, std::function<bool()> needed)
{
    QObject::connect(choose, &QPushButton::clicked, field,
                     [field, setup = std::move(setup)] { chooseFileInto(field, setup()); });
    const auto showState = [field, ok, needed = std::move(needed)] {
        // Without a needed function a name is always required; blanks alone do not count as one.
        ok->setEnabled((needed && !needed()) || !fileRowPath(field).isEmpty());
    };
    QObject::connect(field, &QLineEdit::textChanged, ok, showState);
    // Called once by hand, as textChanged does not fire for text already in the field.
    showState();
}
