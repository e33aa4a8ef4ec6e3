/*
 * Collects the choices for an exercise sheet that is either written as a PDF or printed, and turns
 * them into the matching session request. The constructor fills the fields from the settings
 * remembered for that output, and offerTopics, called afterwards with the bank, adds what depends
 * on the bank. accept() stores the choices again, and the request methods read the widgets
 * directly, so they reflect the state at the time of the call. Combo box indexes are used both as
 * saved values and to pick enum values, so the order of the entries matters.
 */
#include "ui/dialogs/pdf_exercise_dialog.h"

#include "ui/dialogs/file_dialog.h"
#include "ui/dialogs/range_hint.h"
#include "ui/dialogs/remembered_choice.h"
#include "ui/dialogs/topic_choice.h"
#include "ui/dialogs/written_message.h"
#include "ui/settings/settings.h"
#include "ui_pdf_exercise_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPushButton>

using quorvel::exercise::Paper;

PdfExerciseDialog::PdfExerciseDialog(Output output, const QString& folder, int sentences,
                                     int templates, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::PdfExerciseDialog>()),
      output_(output),
      topics_(new TopicChoice(this))
{
    ui->setupUi(this);
    int row = 0;
    QFormLayout::ItemRole role;
    // Looks up where the sentences field stands, so that the topics land in the row right below it
    // wherever the form puts it; role is filled in but not used.
    ui->formLayout->getWidgetPosition(ui->sbSentences, &row, &role);
    //: Beside the topics' check boxes: only sentences with a blank of those ticked.
    ui->formLayout->insertRow(row + 1, tr("Topics:"), topics_);
    // The range comes first because setValue clamps to it: 30 sentences with 20 templates show as
    // 20.
    ui->sbSentences->setRange(1, templates);
    ui->sbSentences->setValue(sentences);
    ui->edFile->setText(
        QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("Exercise.pdf"))));
    // The printer has a paper and a destination of its own.
    const bool pdf = output == Output::Pdf;
    for (auto* widget : std::initializer_list<QWidget*>{ui->laPaper, ui->cbPaper, ui->laFile,
                                                        ui->edFile, ui->btChoose})
        widget->setVisible(pdf);
    if (!pdf) setWindowTitle(tr("Print exercise"));
    // For printing the last function returns false, so OK does not wait for a file name.
    bindFileRow(
        ui->edFile, ui->btChoose, ui->buttonBox->button(QDialogButtonBox::Ok),
        [this] { return fileSetup(); }, [this] { return output_ == Output::Pdf; });
    // A compact key has nothing to do when no key is printed.
    connect(ui->cbParts, &QComboBox::currentIndexChanged, this,
            [this](int parts) { ui->cbKey->setEnabled(parts != 1); });
    // Comes after the connection above, so that restoring the parts choice also sets whether the
    // key can be chosen.
    showRemembered();
    RangeHint::attach(ui->sbVersions);
    RangeHint::attach(ui->sbSentences);
    ui->sbVersions->setFocus(Qt::OtherFocusReason);
}

PdfExerciseDialog::~PdfExerciseDialog() = default;

namespace {

// PDF and print keep separate sets, so a choice made for one does not change what the other shows
// next time.
const quorvel::ui::settings::ClassSetSettings& rememberedFor(PdfExerciseDialog::Output output)
{
    using namespace quorvel::ui::settings;
    return output == PdfExerciseDialog::Output::Pdf ? pdfSheets : printSheets;
}

}  // namespace

void PdfExerciseDialog::showRemembered()
{
    using quorvel::ui::saved;
    const auto& remembered = rememberedFor(output_);
    ui->sbVersions->setValue(saved(remembered.versions));
    // Used only when no paper has been saved yet; 1 is Letter and 0 is A4, as paper() reads the
    // index.
    const int localPaper = quorvel::exercise::defaultPaper() == Paper::Letter ? 1 : 0;
    showChoice(ui->cbPaper, saved(remembered.paper).value_or(localPaper));
    showChoice(ui->cbParts, saved(remembered.parts));
    showChoice(ui->cbKey, saved(remembered.key));
    ui->chWordBox->setChecked(saved(remembered.wordBox));
    ui->chDuplex->setChecked(saved(remembered.duplex));
    ui->sbTypeSize->setValue(saved(remembered.typeSize));
    showChoice(ui->cbRoom, saved(remembered.room));
    // An empty family means there is none to restore, and the sheet's own default is shown.
    const auto family = saved(remembered.font);
    ui->cbFont->setCurrentFont(
        QFont(family.isEmpty() ? quorvel::exercise::SheetType().family : family));
}

void PdfExerciseDialog::showDefaultHeading(const QString& heading)
{
    // The placeholder is not the field's text: as long as nothing is typed, texts() returns an
    // empty title.
    ui->edHeading->setPlaceholderText(heading);
}

namespace {

const quorvel::ui::Setting<QString>& rememberedTopics(PdfExerciseDialog::Output output)
{
    using namespace quorvel::ui::settings;
    return output == PdfExerciseDialog::Output::Pdf ? pdfTopics : printTopics;
}

// Index of the entry that offerTopics appends to cbKey. It must match the place of KeyStyle::Rules
// in layout().
constexpr int kRulesKey = 2;

}  // namespace

// May be called again: once the rules entry is in the list, count() is 3, which is above
// kRulesKey, and the method returns before adding a second one.
void PdfExerciseDialog::offerTopics(const quorvel::bank::Bank& bank)
{
    topics_->offer(bank, rememberedTopics(output_));
    topics_->limit(ui->sbSentences);
    // A key with rules needs a bank that names them; other banks are not offered one.
    if (!topics_->available() || ui->cbKey->count() > kRulesKey) return;
    //: The keys' choice: each complete sentence, with the rule of each answer under it.
    ui->cbKey->addItem(tr("Complete sentences with each answer's rule"));
    // The constructor restored the key before this entry existed, so a saved index of 2 can only
    // be shown now.
    showChoice(ui->cbKey, quorvel::ui::saved(rememberedFor(output_).key));
}

quorvel::bank::TopicSet PdfExerciseDialog::topics() const
{
    return topics_->topics();
}

// Runs when the dialog is accepted, so a cancelled dialog leaves the remembered choices as they
// were.
void PdfExerciseDialog::accept()
{
    using quorvel::ui::save;
    const auto& remembered = rememberedFor(output_);
    save(remembered.versions, versions());
    // Saved for printing too, where the box is hidden; it then goes into the print set and leaves
    // the PDF paper alone.
    save(remembered.paper, ui->cbPaper->currentIndex());
    save(remembered.parts, ui->cbParts->currentIndex());
    save(remembered.key, ui->cbKey->currentIndex());
    save(remembered.wordBox, ui->chWordBox->isChecked());
    save(remembered.duplex, ui->chDuplex->isChecked());
    save(remembered.typeSize, ui->sbTypeSize->value());
    save(remembered.room, ui->cbRoom->currentIndex());
    save(remembered.font, ui->cbFont->currentFont().family());
    topics_->remember(rememberedTopics(output_));
    QDialog::accept();
}

int PdfExerciseDialog::versions() const
{
    return ui->sbVersions->value();
}

int PdfExerciseDialog::sentences() const
{
    return ui->sbSentences->value();
}

quorvel::exercise::SheetLayout PdfExerciseDialog::layout() const
{
    using namespace quorvel::exercise;
    SheetLayout layout;
    // The order follows the entries of cbParts. Index 1, questions only, is the one for which the
    // constructor turns cbKey off.
    constexpr SheetParts parts[] = {SheetParts::Both, SheetParts::Questions, SheetParts::Keys};
    layout.parts = parts[ui->cbParts->currentIndex()];
    constexpr KeyStyle keys[] = {KeyStyle::Sentences, KeyStyle::Compact, KeyStyle::Rules};
    // The clamp keeps the index inside the array: -1, a box with no current entry, gives
    // Sentences.
    layout.key = keys[std::clamp(ui->cbKey->currentIndex(), 0, 2)];
    layout.duplex = ui->chDuplex->isChecked();
    layout.wordBox = ui->chWordBox->isChecked();
    layout.type.bodyPt = ui->sbTypeSize->value();
    layout.type.family = ui->cbFont->currentFont().family();
    layout.moreRoom = ui->cbRoom->currentIndex() == 1;
    return layout;
}

quorvel::exercise::SheetTexts PdfExerciseDialog::texts() const
{
    quorvel::exercise::SheetTexts texts;
    texts.title = ui->edHeading->text().trimmed();
    texts.instructions = ui->edInstructions->text().trimmed();
    texts.school = ui->edSchool->text().trimmed();
    return texts;
}

Paper PdfExerciseDialog::paper() const
{
    // Every index other than 1 means A4, including -1 for no current entry.
    return ui->cbPaper->currentIndex() == 1 ? Paper::Letter : Paper::A4;
}

QString PdfExerciseDialog::path() const
{
    return fileRowPath(ui->edFile);
}

// A snapshot of the fields: later changes in the dialog do not reach a request already made.
quorvel::session::WorksheetPdfRequest PdfExerciseDialog::pdfRequest() const
{
    quorvel::session::WorksheetPdfRequest request;
    request.sentences = sentences();
    request.versions = versions();
    request.paper = paper();
    request.layout = layout();
    // The path goes out with the system's separators, whereas path() returns it as it stands in
    // the field, trimmed.
    request.path = fileRowNativePath(ui->edFile);
    request.texts = texts();
    request.topics = topics();
    return request;
}

// Carries neither paper nor path, as both fields are hidden for printing. A new field that
// concerns both outputs has to be copied here and in pdfRequest().
quorvel::session::WorksheetPrintRequest PdfExerciseDialog::printRequest() const
{
    quorvel::session::WorksheetPrintRequest request;
    request.sentences = sentences();
    request.versions = versions();
    request.layout = layout();
    request.texts = texts();
    request.topics = topics();
    return request;
}

FileDialogSetup PdfExerciseDialog::fileSetup() const
{
    // Folder and name are left out because chooseFileInto takes them from the field.
    return {.objectName = QStringLiteral("dlgPdfExercise"),
            .filters = {tr("PDF file (*.pdf)"), tr("All files (*)")},
            .suffix = QStringLiteral("pdf")};
}

// Shows only the file's name but passes the full path on for the message's buttons.
// "/a/Exercise.pdf" with 3 pages gives "Written: Exercise.pdf (3 pages)."; without a seed the
// extra line is empty.
void PdfExerciseDialog::tellWritten(QWidget* parent, const QString& path, int pages,
                                    std::optional<unsigned> seed)
{
    const auto name = QFileInfo(path).fileName();
    // The seed is typed again as --seed: plain digits, as the key's pages print it.
    const auto seedLine =
        seed ? quorvel::exercise::SheetTexts::translated().seed.arg(*seed) : QString();
    WrittenMessage::tell(parent,
                         pages == 1 ? tr("Written: %1 (1 page).").arg(name)
                                    : tr("Written: %1 (%2 pages).").arg(name).arg(pages),
                         path, tr("&Open"), seedLine);
}
