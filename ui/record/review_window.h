#pragma once

#include "history/history_store.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ReviewWindow;
}

// Every counted question of one test: its number, the outcome, what the
// learner wrote and the correct sentence with the failed blanks marked.
class ReviewWindow : public QDialog {
    Q_OBJECT

public:
    // The item role holding a sentence cell's marked text as HTML.
    static constexpr int kMarkedSentenceRole = Qt::UserRole + 1;

    explicit ReviewWindow(const quorvel::history::ReviewedTest& test, QWidget* parent = nullptr);
    ~ReviewWindow() override;

private:
    void addRow(int row, const quorvel::history::HistoryRow& question);

    std::unique_ptr<Ui::ReviewWindow> ui;
};
