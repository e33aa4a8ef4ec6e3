/*
 * Runs two modal dialogs for sentence-bank files: one asks for the path to open or to save, the
 * other lists why a bank was turned down. Both block in exec() until the user answers. Reading,
 * writing and collecting the errors is left to the caller, who hands the path and the finished
 * error lines to the second dialog.
 */
#include "ui/bank_dialogs.h"

#include "ui/drill_texts.h"

#include <QFileInfo>
#include <QMessageBox>

std::optional<QString> BankDialogs::askPath(QWidget* parent, QFileDialog::AcceptMode mode,
                                            const QString& folder)
{
    const bool open = mode == QFileDialog::AcceptOpen;
    QFileDialog dialog(parent, open ? tr("Open sentence bank") : tr("Save sentences as bank"));
    dialog.setObjectName(QStringLiteral("dlgBank"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters({tr("Sentence banks (*.qvbank)"), tr("All files (*)")});
    dialog.setDirectory(folder);
    // Only saving proposes a name and a suffix; "Verbs" typed there comes back as "Verbs.qvbank".
    if (!open) {
        dialog.setDefaultSuffix(QStringLiteral("qvbank"));
        dialog.selectFile(tr("Sentences.qvbank"));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

void BankDialogs::showErrors(QWidget* parent, const QString& path,
                             const std::vector<std::string>& errorLines)
{
    // The box names the file once, by its name; the lines keep line and column.
    constexpr int kShown = 12;
    const auto fileName = QFileInfo(path).fileName();
    // The cut is made on UTF-8 bytes, as the error lines are bytes too. With the path
    // "/b/x.qvbank", the line "/b/x.qvbank:3:5" is shown as "x.qvbank:3:5"; a line that starts
    // otherwise stays whole.
    const auto prefix = path.toUtf8();
    QStringList lines;
    for (const auto& line : errorLines) {
        const auto bytes = QByteArray::fromStdString(line);
        lines << (bytes.startsWith(prefix) ? fileName + QString::fromUtf8(bytes.mid(prefix.size()))
                                           : QString::fromUtf8(bytes));
    }
    QString text =
        tr("The sentence bank %1 cannot be used; the sentences in use stay.").arg(fileName) +
        QStringLiteral("\n\n") + QStringList(lines.mid(0, kShown)).join(u'\n');
    // 12 lines or fewer add nothing here, 13 give "1 more error", 15 give "3 more errors".
    if (const auto more = lines.size() - kShown; more > 0) {
        text += u'\n' + (more == 1 ? tr("... and 1 more error")
                                   : tr("... and %n more errors", nullptr, static_cast<int>(more)));
    }
    QMessageBox box(QMessageBox::Warning, quorvel::ui::dialogCaption(), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("bankErrors"));
    if (lines.size() > kShown) box.setDetailedText(lines.join(u'\n'));
    box.exec();
}
