#pragma once

#include "bank/bank_lines.h"

#include <QListWidget>

#include <vector>

// The bank's word lists with their entries' counts; choosing one asks to go
// to its line.
class WordListPanel : public QListWidget {
    Q_OBJECT

public:
    explicit WordListPanel(QWidget* parent = nullptr);

    void showLists(const std::vector<quorvel::bank::ListLine>& lists);

signals:
    void listChosen(int line);  // from 1

private:
    void choose(const QListWidgetItem* item);

    std::vector<quorvel::bank::ListLine> shown_;
};
