#pragma once

#include "bank/bank_parser.h"

#include <QListWidget>

#include <vector>

// The check's faults, one a line as `quorvel bank --check` words them
// ("LINE:COLUMN: message"); choosing one asks to go there.
class FaultList : public QListWidget {
    Q_OBJECT

public:
    explicit FaultList(QWidget* parent = nullptr);

    void showFaults(const std::vector<quorvel::bank::BankError>& errors);

signals:
    // Line and column from 1, columns counting characters.
    void faultChosen(int line, int column);

private:
    void choose(const QListWidgetItem* item);
};
