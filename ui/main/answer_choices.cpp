/*
 * Labels the option buttons for the blank at the memo's cursor and writes a chosen option into the
 * memo. The selected blank isn't stored for this: selectedBlank finds it anew from the question
 * and the memo's present text, both for the labels and for the edit. The memo's cursor, selection
 * and text signals lead to showOptions, as do setting and clearing the question. The drill counts
 * in UTF-8 bytes and the memo in UTF-16 units, so positions pass through MemoText in both
 * directions.
 */
#include "ui/main/answer_choices.h"

#include "drill/answer_options.h"
#include "ui/texts/figure_texts.h"
#include "ui_answer_choices.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

namespace {

// The memo's text in the UTF-8 the drill works in, and back to the memo's
// positions.
struct MemoText {
    QString text;
    QByteArray utf8;

    explicit MemoText(const QPlainTextEdit& memo) : text(memo.toPlainText()), utf8(text.toUtf8()) {}
    // Encodes the text before the position and counts the bytes: behind a leading "é", position 1
    // is byte 2.
    std::size_t byteAt(int position) const
    {
        return static_cast<std::size_t>(text.left(position).toUtf8().size());
    }
    // The reverse of byteAt; the byte must lie between characters, as a sequence cut in two would
    // not decode to the character it belongs to.
    int positionAt(std::size_t byte) const
    {
        return static_cast<int>(QString::fromUtf8(utf8.left(static_cast<qsizetype>(byte))).size());
    }
};

}  // namespace

AnswerChoices::AnswerChoices(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AnswerChoices>())
{
    ui->setupUi(this);
    for (int i = 0; i < kButtons; ++i) {
        connect(button(i), &QPushButton::clicked, this, [this, i] { choose(i); });
    }
    // No memo or question is set yet, so this leaves the buttons numbered and disabled.
    showOptions();
}

AnswerChoices::~AnswerChoices() = default;

void AnswerChoices::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Retranslating puts the form's own texts back on the buttons, so the options have to be
        // written again.
        showOptions();
    }
    QWidget::changeEvent(event);
}

// The index must be from 0 to kButtons - 1; it is not checked here.
QPushButton* AnswerChoices::button(int index) const
{
    QPushButton* const buttons[kButtons] = {ui->btOption1, ui->btOption2, ui->btOption3,
                                            ui->btOption4};
    return buttons[index];
}

void AnswerChoices::setMemo(QPlainTextEdit* memo)
{
    memo_ = memo;
    connect(memo, &QPlainTextEdit::cursorPositionChanged, this, &AnswerChoices::showOptions);
    connect(memo, &QPlainTextEdit::selectionChanged, this, &AnswerChoices::showOptions);
    connect(memo, &QPlainTextEdit::textChanged, this, &AnswerChoices::showOptions);
}

void AnswerChoices::setQuestion(const std::string& question,
                                std::vector<std::vector<std::string>> options)
{
    question_ = question;
    options_ = std::move(options);
    showOptions();
}

void AnswerChoices::clearQuestion()
{
    question_.clear();
    options_.clear();
    showOptions();
}

std::optional<quorvel::drill::BlankPosition> AnswerChoices::selectedBlank() const
{
    // An empty question stands for none, so a row without a question or memo has no selected
    // blank.
    if (!memo_ || question_.empty()) return std::nullopt;
    const MemoText text(*memo_);
    const auto cursor = memo_->textCursor();
    return quorvel::drill::blankAt(
        question_, std::string_view(text.utf8.constData(), text.utf8.size()),
        text.byteAt(cursor.selectionStart()), text.byteAt(cursor.selectionEnd()));
}

bool AnswerChoices::choose(int index)
{
    const auto blank = selectedBlank();
    // The options come from the caller separately from the question, so a blank may have none.
    if (!blank || blank->index >= options_.size()) return false;
    const auto& options = options_[blank->index];
    if (index < 0 || static_cast<std::size_t>(index) >= options.size()) return false;
    const auto filling = quorvel::drill::optionForBlank(options[static_cast<std::size_t>(index)],
                                                        blank->startsSentence);

    const MemoText before(*memo_);
    QTextCursor cursor(memo_->document());
    // Selecting the whole entry makes insertText replace what stands in the blank, so an option
    // can be chosen over an earlier one.
    cursor.setPosition(before.positionAt(blank->entry.start));
    cursor.setPosition(before.positionAt(blank->entry.start + blank->entry.length),
                       QTextCursor::KeepAnchor);
    cursor.insertText(QString::fromStdString(filling));

    // The filling may differ in length from what it replaced, which moves the later blanks; their
    // places are taken from the new text, not from the earlier snapshot.
    const MemoText after(*memo_);
    const auto spans = quorvel::drill::blanksInText(
        question_, std::string_view(after.utf8.constData(), after.utf8.size()));
    // With three blanks, filling index 0 selects index 1, ready for the next choice; after index 2
    // the test 3 < 3 fails. Text in which the blanks can't be found also leaves the cursor behind
    // the insertion.
    if (spans && blank->index + 1 < spans->size()) {
        const auto& next = (*spans)[blank->index + 1];
        cursor.setPosition(after.positionAt(next.start));
        cursor.setPosition(after.positionAt(next.start + next.length), QTextCursor::KeepAnchor);
    }
    // The last blank filled, the cursor stays behind it and Enter answers.
    memo_->setTextCursor(cursor);
    memo_->setFocus(Qt::OtherFocusReason);
    return true;
}

void AnswerChoices::showOptions()
{
    const auto blank = selectedBlank();
    const std::vector<std::string>* options =
        blank && blank->index < options_.size() ? &options_[blank->index] : nullptr;
    for (int i = 0; i < kButtons; ++i) {
        auto* target = button(i);
        const auto n = static_cast<std::size_t>(i);
        if (options && n < options->size()) {
            auto option = QString::fromStdString(
                quorvel::drill::optionForBlank((*options)[n], blank->startsSentence));
            // A single & would mark a shortcut letter on the button, so it is doubled there; the
            // accessible name below keeps the plain text.
            target->setText(QStringLiteral("%1  %2")
                                .arg(quorvel::ui::figureText(i + 1))
                                .arg(QString(option).replace(u'&', QStringLiteral("&&"))));
            //: Screen-reader name of an option button: %1 is its number (the key
            //: that chooses it), %2 the English preposition it puts into the blank.
            target->setAccessibleName(
                tr("Option %1: %2").arg(quorvel::ui::figureText(i + 1), option));
            target->setEnabled(true);
        } else {
            target->setText(quorvel::ui::figureText(i + 1));
            //: Screen-reader name of an option button while no blank is selected;
            //: %1 is its number.
            target->setAccessibleName(tr("Option %1").arg(quorvel::ui::figureText(i + 1)));
            target->setEnabled(false);
        }
    }
    const auto shown = blank ? std::optional<std::size_t>(blank->index) : std::nullopt;
    // This runs at each cursor move and edit, but the signal goes out only when the blank's index
    // changes, or when a blank is gained or lost. The new value is stored first, so a slot that
    // leads back here finds nothing changed.
    if (shown != shownBlank_) {
        shownBlank_ = shown;
        emit selectedBlankChanged();
    }
}
