#include "ui/dialogs/anki_export_dialog.h"

#include "ui/dialogs/file_dialog.h"
#include "ui/settings/settings.h"
#include "ui_anki_export_dialog.h"

#include <QDir>
#include <QPushButton>

AnkiExportDialog::AnkiExportDialog(const QString& folder, int mistakes, int sentences,
                                   QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AnkiExportDialog>()), sentences_(sentences)
{
    ui->setupUi(this);
    ui->laMistakes->setText(
        mistakes > 0
            //: %1 is a number of sentences.
            ? tr("Sentences not learned yet: %1. Each comes as you last missed it, with what "
                 "you wrote then.")
                  .arg(mistakes)
            : tr("The record holds no mistakes yet."));
    //: %1 is the number of sentences in the bank.
    ui->laBank->setText(tr("Every sentence of the bank once: %1 cards.").arg(sentences));
    ui->rbMistakes->setEnabled(mistakes > 0);
    // Mistakes remembered from a record that has none left give the bank.
    const auto deck = quorvel::ui::saved(quorvel::ui::settings::deck);
    const bool bank = mistakes <= 0 || (deck && *deck == 1);
    (bank ? ui->rbBank : ui->rbMistakes)->setChecked(true);
    ui->cbSound->setChecked(quorvel::ui::saved(quorvel::ui::settings::deckSound));
    //: The proposed name of the deck file; keep the extension .apkg.
    ui->edFile->setText(
        QDir::toNativeSeparators(QDir(folder).filePath(tr("Quorvel flashcards.apkg"))));
    bindFileRow(ui->edFile, ui->btChoose, ui->buttonBox->button(QDialogButtonBox::Ok),
                [this] { return fileSetup(); });
}

AnkiExportDialog::~AnkiExportDialog() = default;

bool AnkiExportDialog::mistakesChosen() const
{
    return ui->rbMistakes->isChecked();
}

QString AnkiExportDialog::path() const
{
    return fileRowPath(ui->edFile);
}

std::variant<quorvel::session::BankDeckRequest, quorvel::session::MistakesDeckRequest>
AnkiExportDialog::request() const
{
    const auto file = fileRowNativePath(ui->edFile);
    const bool sound = ui->cbSound->isChecked();
    if (mistakesChosen()) return quorvel::session::MistakesDeckRequest{file, sound};
    return quorvel::session::BankDeckRequest{sentences_, file, quorvel::bank::TopicSet::all(),
                                             sound};
}

void AnkiExportDialog::accept()
{
    quorvel::ui::save(quorvel::ui::settings::deck, mistakesChosen() ? 0 : 1);
    quorvel::ui::save(quorvel::ui::settings::deckSound, ui->cbSound->isChecked());
    QDialog::accept();
}

FileDialogSetup AnkiExportDialog::fileSetup() const
{
    return {.objectName = QStringLiteral("dlgAnkiExport"),
            //: File type in the save dialog; keep the pattern in brackets as it is.
            .filters = {tr("Anki deck (*.apkg)"), tr("All files (*)")},
            .suffix = QStringLiteral("apkg")};
}
