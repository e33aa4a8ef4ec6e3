#pragma once

#include "bank/blank_notes.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

// Options > Topics: a check box per topic; OK stays greyed while none is
// checked, so a choice always leaves sentences to draw.
class TopicsDialog : public QDialog {
    Q_OBJECT

public:
    explicit TopicsDialog(quorvel::bank::TopicSet chosen, QWidget* parent = nullptr);

    quorvel::bank::TopicSet chosen() const;
    // The box of a topic, for tests.
    QCheckBox* box(quorvel::bank::Topic topic) const;
    QPushButton* okButton() const { return ok_; }

private:
    std::array<QCheckBox*, std::size(quorvel::bank::kTopics)> boxes_{};
    QPushButton* ok_ = nullptr;
};
