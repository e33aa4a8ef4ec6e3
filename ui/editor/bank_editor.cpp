#include "ui/editor/bank_editor.h"

#include "bank/bank_lines.h"
#include "bank/bank_text.h"
#include "bank/sentence_drawings.h"
#include "core/file_batch.h"
#include "ui/dialogs/bank_dialogs.h"
#include "ui/editor/bank_highlighter.h"
#include "ui/editor/fault_list.h"
#include "ui/editor/fault_places.h"
#include "ui/editor/sentence_preview.h"
#include "ui/editor/word_list_panel.h"
#include "ui/texts/drill_texts.h"
#include "ui/texts/failure_texts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <chrono>

namespace {

QLabel* captionFor(QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setBuddy(field);
    return label;
}

}  // namespace

BankEditor::BankEditor(const QString& text, const QString& path,
                       std::function<QString()> untitledName, Hooks hooks, QWidget* parent,
                       std::optional<unsigned> seed)
    : QMainWindow(parent),
      path_(path),
      untitledName_(std::move(untitledName)),
      hooks_(std::move(hooks)),
      engine_(
          seed ? *seed
               : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()))
{
    setObjectName(QStringLiteral("BankEditor"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    buildWindow();
    buildMenus();
    checkTimer_.setSingleShot(true);
    checkTimer_.setInterval(kCheckPauseMs);
    connect(&checkTimer_, &QTimer::timeout, this, &BankEditor::check);
    text_->setPlainText(text);
    connect(text_, &QPlainTextEdit::textChanged, &checkTimer_, qOverload<>(&QTimer::start));
    connect(text_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        // After an edit the check draws anew; a move alone draws from the last one.
        if (!checkTimer_.isActive() && text_->textCursor().blockNumber() != previewLine_)
            drawPreview();
    });
    connect(text_->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);
    retranslate();
    check();
    resize(960, 680);
}

BankEditor::~BankEditor() = default;

void BankEditor::buildWindow()
{
    auto* central = new QWidget(this);
    text_ = new QPlainTextEdit(central);
    text_->setObjectName(QStringLiteral("bankText"));
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A tab is a fault in a bank; Tab goes on to the next part instead.
    text_->setTabChangesFocus(true);
    // A bank is English text, whatever the interface's direction.
    text_->setLayoutDirection(Qt::LeftToRight);
    text_->installEventFilter(this);
    highlighter_ = new BankHighlighter(text_->document());
    faultList_ = new FaultList(central);
    wordLists_ = new WordListPanel(central);
    preview_ = new SentencePreview(central);
    counts_ = new QLabel(central);
    counts_->setObjectName(QStringLiteral("laCounts"));
    counts_->setWordWrap(true);
    counts_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    counts_->setFocusPolicy(Qt::StrongFocus);
    textCaption_ = captionFor(text_, central);
    textCaption_->setObjectName(QStringLiteral("laBankText"));
    faultCaption_ = captionFor(faultList_, central);
    faultCaption_->setObjectName(QStringLiteral("laFaults"));
    listCaption_ = captionFor(wordLists_, central);
    listCaption_->setObjectName(QStringLiteral("laWordLists"));

    auto* left = new QWidget(central);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins({});
    leftLayout->addWidget(textCaption_);
    leftLayout->addWidget(text_, 4);
    leftLayout->addWidget(faultCaption_);
    leftLayout->addWidget(faultList_, 1);
    auto* right = new QWidget(central);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins({});
    rightLayout->addWidget(listCaption_);
    rightLayout->addWidget(wordLists_, 1);
    rightLayout->addWidget(preview_, 2);
    rightLayout->addWidget(counts_);
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(splitter);
    setCentralWidget(central);
    setTabOrder(text_, faultList_);
    setTabOrder(faultList_, wordLists_);
    setTabOrder(wordLists_, preview_->moreButton());
    setTabOrder(preview_->moreButton(), preview_->drawingsView());
    setTabOrder(preview_->drawingsView(), counts_);

    connect(faultList_, &FaultList::faultChosen, this, &BankEditor::goTo);
    connect(wordLists_, &WordListPanel::listChosen, this, [this](int line) { goTo(line, 1); });
    connect(preview_, &SentencePreview::moreWanted, this, &BankEditor::drawPreview);
}

void BankEditor::buildMenus()
{
    fileMenu_ = menuBar()->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("mEditorFile"));
    editMenu_ = menuBar()->addMenu(QString());
    editMenu_->setObjectName(QStringLiteral("mEditorEdit"));
    const auto add = [this](QMenu* menu, const char* name, const QList<QKeySequence>& keys) {
        auto* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        // The keys work wherever the focus is in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    save_ = add(fileMenu_, "mEditorSave", {QKeySequence::Save});
    saveAs_ = add(fileMenu_, "mEditorSaveAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    use_ = add(fileMenu_, "mEditorUse",
               {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    fileMenu_->addSeparator();
    close_ = add(fileMenu_, "mEditorClose", {QKeySequence(Qt::CTRL | Qt::Key_W)});
    undo_ = add(editMenu_, "mEditorUndo", {QKeySequence::Undo});
    redo_ = add(editMenu_, "mEditorRedo", {QKeySequence::Redo});
    editMenu_->addSeparator();
    nextFault_ = add(editMenu_, "mEditorNextFault", {QKeySequence(Qt::Key_F8)});

    connect(save_, &QAction::triggered, this, &BankEditor::save);
    connect(saveAs_, &QAction::triggered, this, &BankEditor::saveAs);
    connect(use_, &QAction::triggered, this, &BankEditor::useInDrill);
    connect(close_, &QAction::triggered, this, &QWidget::close);
    connect(undo_, &QAction::triggered, text_, &QPlainTextEdit::undo);
    connect(redo_, &QAction::triggered, text_, &QPlainTextEdit::redo);
    connect(nextFault_, &QAction::triggered, this, &BankEditor::goToNextFault);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(text_, &QPlainTextEdit::undoAvailable, undo_, &QAction::setEnabled);
    connect(text_, &QPlainTextEdit::redoAvailable, redo_, &QAction::setEnabled);
}

void BankEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMainWindow::changeEvent(event);
}

bool BankEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The text would take Ctrl+Enter for a line break; it is Use in the drill.
    if (watched == text_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers().testFlag(Qt::ControlModifier)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void BankEditor::retranslate()
{
    //: Sentence-bank editor: the File menu.
    fileMenu_->setTitle(tr("&File"));
    //: Sentence-bank editor: the Edit menu.
    editMenu_->setTitle(tr("&Edit"));
    //: Sentence-bank editor, File menu.
    save_->setText(tr("&Save"));
    //: Sentence-bank editor, File menu: save under another name.
    saveAs_->setText(tr("Save &as..."));
    //: Sentence-bank editor, File menu: the saved bank becomes the bank the drill asks from.
    use_->setText(tr("&Use in the drill"));
    //: Sentence-bank editor, File menu: close the editor window.
    close_->setText(tr("&Close"));
    //: Sentence-bank editor, Edit menu.
    undo_->setText(tr("&Undo"));
    //: Sentence-bank editor, Edit menu.
    redo_->setText(tr("&Redo"));
    //: Sentence-bank editor, Edit menu: moves the cursor to the next fault the check found.
    nextFault_->setText(tr("&Next fault"));
    //: Sentence-bank editor: caption over the bank's text.
    textCaption_->setText(tr("&Bank text:"));
    //: Sentence-bank editor: caption over the list of faults the check found.
    faultCaption_->setText(tr("Fa&ults:"));
    //: Sentence-bank editor: caption over the bank's word lists.
    listCaption_->setText(tr("&Word lists:"));
    //: Sentence-bank editor: read out for the text of the bank.
    text_->setAccessibleName(tr("Text of the sentence bank"));
    //: Sentence-bank editor: read out for the list of faults.
    faultList_->setAccessibleName(tr("Faults the check found, with line and column"));
    //: Sentence-bank editor: read out for the word lists.
    wordLists_->setAccessibleName(tr("Word lists, each with the number of its entries"));
    //: Sentence-bank editor: read out for the counts of the bank.
    counts_->setAccessibleName(tr("Counts of the bank"));
    preview_->retranslate();
    showCounts();
    showTitle();
}

std::string BankEditor::bankBytes() const
{
    // Raw: the document's plain text would turn no-break spaces into blanks.
    auto text = text_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    auto bytes = text.toStdString();
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    return bytes;
}

void BankEditor::checkNow()
{
    if (checkTimer_.isActive()) check();
}

void BankEditor::check()
{
    checkTimer_.stop();
    checked_ = bankBytes();
    auto parsed = quorvel::bank::parseBank(checked_);
    faults_ = std::move(parsed.errors);
    faultList_->showFaults(faults_);
    underlineFaults();
    wordLists_->showLists(quorvel::bank::listLines(checked_));
    summary_.reset();
    if (parsed.bank) summary_ = quorvel::bank::summarise(parsed.bank->view());
    showCounts();
    use_->setEnabled(faults_.empty());
    nextFault_->setEnabled(!faults_.empty());
    showTitle();
    drawPreview();
}

void BankEditor::underlineFaults()
{
    text_->setExtraSelections(faultUnderlines(text_->document(), faults_));
}

void BankEditor::showCounts()
{
    if (!summary_) {
        //: Sentence-bank editor: in place of the bank's counts while the check finds faults.
        counts_->setText(tr("The counts come once the faults are mended."));
        return;
    }
    const auto number = [](std::size_t count) { return static_cast<int>(count); };
    const auto& summary = *summary_;
    const auto sentences = summary.sentences == 1
                               //: Sentence-bank editor: count of a bank's sentences.
                               ? tr("1 sentence")
                               //: Sentence-bank editor: count of a bank's sentences.
                               : tr("%Ln sentences", nullptr, number(summary.sentences));
    const auto lists = summary.lists == 1
                           //: Sentence-bank editor: count of a bank's word lists.
                           ? tr("1 list")
                           //: Sentence-bank editor: count of a bank's word lists.
                           : tr("%Ln lists", nullptr, number(summary.lists));
    const auto groups = summary.groups == 1
                            //: Sentence-bank editor: count of the [preposition] groups of all
                            //: sentences.
                            ? tr("1 preposition group")
                            //: Sentence-bank editor: count of the [preposition] groups of all
                            //: sentences.
                            : tr("%Ln preposition groups", nullptr, number(summary.groups));
    //: Sentence-bank editor: the counts of a bank without faults, as "26 sentences, 4 lists,
    //: 44 preposition groups".
    counts_->setText(tr("%1, %2, %3").arg(sentences, lists, groups));
}

void BankEditor::drawPreview()
{
    const auto line = text_->textCursor().blockNumber();
    previewLine_ = line;
    preview_->showDrawings(quorvel::bank::drawSentence(checked_, static_cast<std::size_t>(line) + 1,
                                                       SentencePreview::kDrawings, engine_));
}

void BankEditor::showTitle()
{
    const auto name =
        path_.isEmpty() && untitledName_ ? untitledName_() : QFileInfo(path_).fileName();
    setWindowTitle(faults_.empty()
                       //: Title of the sentence-bank editor; %1 is the bank's file name. Keep [*]:
                       //: it shows whether there are unsaved changes.
                       ? tr("%1[*] - Sentence bank editor").arg(name)
                       //: Title of the sentence-bank editor while its bank has faults; %1 is the
                       //: file name. Keep [*].
                       : tr("%1[*] (has faults) - Sentence bank editor").arg(name));
}

bool BankEditor::save()
{
    return path_.isEmpty() ? saveAs() : writeTo(path_);
}

bool BankEditor::saveAs()
{
    const auto folder = path_.isEmpty() ? (hooks_.bankFolder ? hooks_.bankFolder() : QString())
                                        : QFileInfo(path_).absolutePath();
    const auto path = BankDialogs::askPath(this, QFileDialog::AcceptSave, folder);
    // Without a window manager nobody hands the keyboard back when the
    // dialog closes.
    if (isVisible() && !isActiveWindow()) activateWindow();
    return path && writeTo(*path);
}

bool BankEditor::writeTo(const QString& path)
{
    const auto written = quorvel::writeFile(path.toStdString(), bankBytes());
    if (!written) {
        QMessageBox box(QMessageBox::Warning, quorvel::ui::dialogCaption(),
                        //: Sentence-bank editor: saving failed; the reason follows.
                        tr("The sentence bank was not saved; the file stays as it was.") +
                            QStringLiteral("\n\n") + quorvel::ui::failureMessage(written.error()),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("bankNotSaved"));
        box.exec();
        return false;
    }
    path_ = path;
    text_->document()->setModified(false);
    showTitle();
    return true;
}

void BankEditor::useInDrill()
{
    checkNow();
    if (hasFaults()) return;
    if ((path_.isEmpty() || text_->document()->isModified()) && !save()) return;
    if (hooks_.useBank) hooks_.useBank(path_);
}

bool BankEditor::mayClose()
{
    if (!text_->document()->isModified()) return true;
    const auto name =
        path_.isEmpty() && untitledName_ ? untitledName_() : QFileInfo(path_).fileName();
    raise();
    activateWindow();
    QMessageBox box(QMessageBox::Question, quorvel::ui::dialogCaption(),
                    //: Sentence-bank editor, on closing; %1 is the bank's file name.
                    tr("The sentence bank %1 has changes that are not saved.").arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChanges"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save:
            return save();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void BankEditor::closeAnswered()
{
    answered_ = true;
    close();
}

void BankEditor::closeEvent(QCloseEvent* event)
{
    if (answered_ || mayClose()) {
        answered_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void BankEditor::goTo(int line, int column)
{
    text_->setTextCursor(cursorAt(text_->document(), static_cast<std::size_t>(line),
                                  static_cast<std::size_t>(column)));
    text_->ensureCursorVisible();
    text_->setFocus(Qt::OtherFocusReason);
}

void BankEditor::goToNextFault()
{
    checkNow();
    if (faults_.empty()) return;
    const auto here = text_->textCursor();
    const auto line = static_cast<std::size_t>(here.blockNumber()) + 1;
    const auto column = static_cast<std::size_t>(here.positionInBlock()) + 1;
    for (const auto& fault : faults_) {
        if (fault.line > line || (fault.line == line && fault.column > column))
            return goTo(static_cast<int>(fault.line), static_cast<int>(fault.column));
    }
    goTo(static_cast<int>(faults_.front().line), static_cast<int>(faults_.front().column));
}
