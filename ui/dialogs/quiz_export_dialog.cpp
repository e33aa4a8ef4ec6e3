/*
 * Fills the form for a quiz export and turns it into a QuizRequest. The constructor sets ranges
 * first and then restores the remembered choices, with the format's change signal already
 * connected so that the file name follows the restored format. The topics stay greyed until
 * offerTopics() hands over a bank; from then on they also set the most sentences that can be asked
 * for. Choices are saved only in accept(), so a cancelled dialog leaves the settings alone.
 */
#include "ui/dialogs/quiz_export_dialog.h"

#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/range_hint.h"
#include "ui/dialogs/remembered_choice.h"
#include "ui/dialogs/topic_choice.h"
#include "ui/settings/settings.h"
#include "ui_quiz_export_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <algorithm>

using quorvel::exchange::QuizFormat;

namespace {

QString suffixOf(QuizFormat format)
{
    return format == QuizFormat::Moodle ? QStringLiteral("xml") : QStringLiteral("zip");
}

}  // namespace

QuizExportDialog::QuizExportDialog(const QString& folder, int sentences, int bankSize,
                                   QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::QuizExportDialog>()), topics_(new TopicChoice(this))
{
    ui->setupUi(this);
    int row = 0;
    QFormLayout::ItemRole role;
    // The row is looked up in the form, so the topics land right below the sentence count wherever
    // that stands.
    ui->formLayout->getWidgetPosition(ui->sbSentences, &row, &role);
    //: Beside the topics' check boxes: only sentences with a blank of those ticked.
    ui->formLayout->insertRow(row + 1, tr("Topics:"), topics_);
    // The maximum goes in before the value, which the spin box would otherwise cut to its old
    // range. The floor of 1 keeps clamp's bounds in order for an empty bank: 20 sentences asked of
    // a bank of 12 give 12, of a bank of 0 give 1.
    ui->sbSentences->setMaximum(std::max(1, bankSize));
    ui->sbSentences->setValue(std::clamp(sentences, 1, std::max(1, bankSize)));
    ui->edFile->setText(
        QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Quiz.xml"))));
    bindFileRow(ui->edFile, ui->btChoose, ui->buttonBox->button(QDialogButtonBox::Ok),
                [this] { return fileSetup(); });
    // Connected before the remembered format is shown: if that moves the list to the zip format,
    // followFormat() turns the default Quiz.xml into Quiz.zip.
    connect(ui->cbFormat, &QComboBox::currentIndexChanged, this, &QuizExportDialog::followFormat);
    using quorvel::ui::saved;
    namespace settings = quorvel::ui::settings;
    showChoice(ui->cbFormat, saved(settings::quizFormat));
    ui->sbVersions->setValue(saved(settings::quizVersions));
    ui->cbChoices->setChecked(saved(settings::quizChoices));
    RangeHint::attach(ui->sbVersions);
    RangeHint::attach(ui->sbSentences);
    ui->cbFormat->setFocus(Qt::OtherFocusReason);
}

QuizExportDialog::~QuizExportDialog() = default;

QuizFormat QuizExportDialog::format() const
{
    // Index 1 must stay the QTI entry of the form's list; any other index, even -1 for no
    // selection, counts as Moodle.
    return ui->cbFormat->currentIndex() == 1 ? QuizFormat::Qti : QuizFormat::Moodle;
}

int QuizExportDialog::sentences() const
{
    return ui->sbSentences->value();
}

int QuizExportDialog::versions() const
{
    return ui->sbVersions->value();
}

bool QuizExportDialog::offersChoices() const
{
    return ui->cbChoices->isChecked();
}

QString QuizExportDialog::path() const
{
    return fileRowPath(ui->edFile);
}

quorvel::session::QuizRequest QuizExportDialog::request() const
{
    quorvel::session::QuizRequest request;
    request.format = format();
    request.sentences = sentences();
    request.versions = versions();
    request.choices = offersChoices();
    request.path = fileRowNativePath(ui->edFile);
    request.topics = topics();
    return request;
}

void QuizExportDialog::offerTopics(const quorvel::bank::Bank& bank)
{
    // The bank has to come first. limit() counts at once, and without a bank it would find 0
    // sentences, set the maximum to 1 and cut the count to 1, which a later, higher maximum does
    // not bring back.
    topics_->offer(bank, quorvel::ui::settings::quizTopics);
    topics_->limit(ui->sbSentences);
}

quorvel::bank::TopicSet QuizExportDialog::topics() const
{
    return topics_->topics();
}

void QuizExportDialog::accept()
{
    using quorvel::ui::save;
    namespace settings = quorvel::ui::settings;
    // The list index is stored, not the enum value, so reordering the list's entries would change
    // what a saved setting means.
    save(settings::quizFormat, ui->cbFormat->currentIndex());
    save(settings::quizVersions, versions());
    save(settings::quizChoices, offersChoices());
    topics_->remember(settings::quizTopics);
    QDialog::accept();
}

FileDialogSetup QuizExportDialog::fileSetup() const
{
    return {.objectName = QStringLiteral("dlgQuizExport"),
            .filters = {format() == QuizFormat::Moodle ? tr("Moodle XML file (*.xml)")
                                                       : tr("QTI content package (*.zip)"),
                        tr("All files (*)")},
            .suffix = suffixOf(format())};
}

// A file still named for the other format takes this one's ending.
void QuizExportDialog::followFormat()
{
    const auto wanted = suffixOf(format());
    const auto other =
        suffixOf(format() == QuizFormat::Moodle ? QuizFormat::Qti : QuizFormat::Moodle);
    const auto text = path();
    // The dot is part of the test but stays in the name: Quiz.xml loses its last 3 characters and
    // "Quiz." gains "zip". Names with another ending, or none, are left as typed.
    if (text.endsWith(u'.' + other, Qt::CaseInsensitive)) {
        ui->edFile->setText(text.left(text.size() - other.size()) + wanted);
    }
}
