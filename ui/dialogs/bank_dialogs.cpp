/*
 * Supplies what is particular to sentence banks, the texts, filters and suffix, and leaves running
 * the file dialog to askForFile. The error box is built here, with a short list in the text and
 * the full one behind its details. Neither method opens the bank file itself.
 */
#include "ui/dialogs/bank_dialogs.h"

#include "ui/dialogs/file_dialog.h"
#include "ui/texts/drill_texts.h"

#include <QFileInfo>
#include <QMessageBox>

std::optional<QString> BankDialogs::askPath(QWidget* parent, QFileDialog::AcceptMode mode,
                                            const QString& folder)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    FileDialogSetup setup;
    setup.objectName = QStringLiteral("dlgBank");
    setup.title = open ? tr("Open sentence bank") : tr("Save sentences as bank");
    setup.mode = mode;
    setup.filters = {tr("Sentence banks (*.qvbank)"), tr("All files (*)")};
    setup.folder = folder;
    // When opening, suffix and fileName stay empty, and askForFile then skips both.
    if (!open) {
        setup.suffix = QStringLiteral("qvbank");
        setup.fileName = tr("Sentences.qvbank");
    }
    return askForFile(parent, setup);
}

void BankDialogs::showErrors(QWidget* parent, const QString& path,
                             const std::vector<std::string>& errorLines)
{
    constexpr int kShown = 12;
    const auto fileName = QFileInfo(path).fileName();
    // The lines are shown as they come, so they should already name the file the way the user is
    // to read it.
    QStringList lines;
    for (const auto& line : errorLines)
        lines << QString::fromStdString(line);
    QString text =
        tr("The sentence bank %1 cannot be used; the sentences in use stay.").arg(fileName) +
        QStringLiteral("\n\n") + QStringList(lines.mid(0, kShown)).join(u'\n');
    if (const auto more = lines.size() - kShown; more > 0) {
        text += u'\n' + (more == 1 ? tr("... and 1 more error")
                                   : tr("... and %n more errors", nullptr, static_cast<int>(more)));
    }
    QMessageBox box(QMessageBox::Warning, quorvel::ui::dialogCaption(), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("bankErrors"));
    // Up to 12 lines fit in the box, so details would only repeat them.
    if (lines.size() > kShown) box.setDetailedText(lines.join(u'\n'));
    box.exec();
}
