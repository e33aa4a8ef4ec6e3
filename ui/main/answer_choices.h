#pragma once

#include "ui/settings/settings.h"

#include "drill/answer_options.h"
#include "drill/blank_position.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace Ui {
class AnswerChoices;
}

// The row of option buttons below the question: each puts its preposition
// into the blank the memo's cursor stands in, then selects the next blank.
class AnswerChoices : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtons = static_cast<int>(quorvel::drill::kOptionCount);

    explicit AnswerChoices(QWidget* parent = nullptr);
    ~AnswerChoices() override;

    // The memo whose blanks the options fill.
    void setMemo(QPlainTextEdit* memo);
    // The question in the memo and the options of each of its blanks.
    void setQuestion(const std::string& question, std::vector<std::vector<std::string>> options);
    void clearQuestion();
    bool hasQuestion() const { return !question_.empty(); }
    // Puts option `index` (from 0) into the selected blank; false when no
    // blank is selected or it has no such option.
    bool choose(int index);
    // The blank the memo's cursor stands in, if any.
    std::optional<quorvel::drill::BlankPosition> selectedBlank() const;

signals:
    void selectedBlankChanged();

private:
    void changeEvent(QEvent* event) override;
    void showOptions();
    QPushButton* button(int index) const;

    std::unique_ptr<Ui::AnswerChoices> ui;
    QPlainTextEdit* memo_ = nullptr;
    std::string question_;
    std::vector<std::vector<std::string>> options_;
    std::optional<std::size_t> shownBlank_;
};
