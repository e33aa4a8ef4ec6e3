#pragma once

#include "bank/bank.h"
#include "bank/blank_notes.h"
#include "ui/settings/settings.h"

#include <QWidget>

#include <cstddef>

#include <vector>

class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

// The topics a class set, quiz or deck is drawn from: a ticked cell for
// each, in a table of two rows, all ticked at first. Greyed for a bank that
// names no topics, and never left with none ticked. Cells rather than check
// boxes: the topics' names are data, not commands with a key of their own.
class TopicChoice : public QWidget {
    Q_OBJECT

public:
    explicit TopicChoice(QWidget* parent = nullptr);

    // The bank the topics narrow, and what the last OK chose for it; until
    // then the choice is greyed, every topic ticked.
    void offer(const quorvel::bank::Bank& bank, const quorvel::ui::Setting<QString>& remembered);
    // The count follows the sentences of the topics chosen.
    void limit(QSpinBox* count);

    quorvel::bank::TopicSet topics() const;
    void setTopics(quorvel::bank::TopicSet topics);
    // The sentences of the topics chosen.
    int sentences() const;
    // Whether the bank names topics, so that a choice of them can be made.
    bool available() const { return bank_ && quorvel::bank::namesTopics(*bank_); }
    void remember(const quorvel::ui::Setting<QString>& remembered) const;

signals:
    void changed();

private:
    void keepOne(QTableWidgetItem* item);
    bool ticked(std::size_t topic) const;
    bool offered(std::size_t topic) const;

    const quorvel::bank::Bank* bank_ = nullptr;
    QTableWidget* table_;
    std::vector<QTableWidgetItem*> items_;
};
