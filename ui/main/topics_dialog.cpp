/*
 * Builds one check box per topic, ticked from the set passed in, and turns the ticked boxes back
 * into a set for the caller. Box i belongs to entry i of bank::kTopics, and both directions rely
 * on that. Each toggle recomputes the set to decide whether OK can be pressed.
 */
#include "ui/main/topics_dialog.h"

#include "ui/texts/drill_texts.h"
#include "ui/texts/languages.h"
#include "ui/texts/rule_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bank = quorvel::bank;

TopicsDialog::TopicsDialog(bank::TopicSet chosen, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgTopics"));
    setWindowTitle(quorvel::ui::dialogCaption());
    auto* layout = new QVBoxLayout(this);
    //: Options > Topics: above one check box per topic of the prepositions.
    auto* label = new QLabel(tr("New tests ask sentences of these topics:"), this);
    layout->addWidget(label);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const auto topic = bank::kTopics[i];
        auto* box = new QCheckBox(quorvel::ui::topicName(topic), this);
        box->setObjectName(
            QStringLiteral("cbTopic_%1").arg(QString::fromUtf8(bank::topicKey(topic))));
        box->setChecked(chosen.contains(topic));
        layout->addWidget(box);
        boxes_[i] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    // The constructor's parameter hides the method of the same name, hence this->: the boxes count
    // here, not the set passed in.
    const auto follow = [this] { ok_->setEnabled(!this->chosen().empty()); };
    for (auto* box : boxes_)
        connect(box, &QCheckBox::toggled, this, follow);
    // The boxes were ticked before they were connected, so an empty starting set needs this first
    // call to grey OK.
    follow();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bank::TopicSet TopicsDialog::chosen() const
{
    auto set = bank::TopicSet::none();
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i]->isChecked()) set.insert(bank::kTopics[i]);
    }
    return set;
}

QCheckBox* TopicsDialog::box(bank::Topic topic) const
{
    // The topic's value is used as the index, so kTopics must list the topics in the order of
    // their values, starting from 0.
    return boxes_[static_cast<std::size_t>(topic)];
}
