/*
 * Shows the bank's topics as ticked cells and turns the ticks into a TopicSet and a sentence
 * count. The items, quorvel::bank::kTopics and the indexes passed around share one order. A user's
 * click goes through keepOne(), which prevents an empty choice, and then out as changed(), which a
 * spin box bound by limit() follows. Ticks set by the code itself are kept quiet by blocking the
 * table's signals, and offer() reports once at its end.
 */
#include "ui/dialogs/topic_choice.h"

#include "ui/dialogs/range_hint.h"
#include "ui/texts/rule_texts.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using quorvel::bank::TopicSet;

namespace {

// Room for 3 * 2 = 6 topics; a longer kTopics needs more rows or columns here.
constexpr int kColumns = 3;
constexpr int kRows = 2;

}  // namespace

TopicChoice::TopicChoice(QWidget* parent)
    : QWidget(parent), table_(new QTableWidget(kRows, kColumns, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setObjectName(QStringLiteral("topicChoice"));
    table_->setObjectName(QStringLiteral("twTopics"));
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setShowGrid(false);
    // Drawn as the dialog's own check boxes are, on its background.
    table_->setFrameShape(QFrame::NoFrame);
    table_->viewport()->setAutoFillBackground(false);
    table_->setFocusPolicy(Qt::TabFocus);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    //: The topic check boxes' list, as a screen reader names it.
    table_->setAccessibleName(tr("Topics"));
    int index = 0;
    for (const auto topic : quorvel::bank::kTopics) {
        auto* item = new QTableWidgetItem(quorvel::ui::topicName(topic));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
        // Filled row by row: index 4 goes to row 1, column 1. The table owns the item; items_ only
        // points to it.
        table_->setItem(index / kColumns, index % kColumns, item);
        items_.push_back(item);
        ++index;
    }
    // Sizes are measured only now, since they depend on the names just filled in.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    // Every name whole, two rows, no room to scroll.
    int width = 2 * table_->frameWidth();
    for (int column = 0; column < kColumns; ++column)
        width += table_->columnWidth(column);
    int height = 2 * table_->frameWidth();
    for (int row = 0; row < kRows; ++row)
        height += table_->rowHeight(row);
    table_->setMinimumWidth(width);
    table_->setFixedHeight(height);
    // Connected after the cells are filled, so building them emits nothing. keepOne() runs before
    // changed(), so listeners never see the state with no topic ticked.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        keepOne(item);
        emit changed();
    });
    setEnabled(false);
    //: Beside the topics of a bank whose sentences name none.
    setToolTip(tr("The sentences of this bank name no topics."));
}

void TopicChoice::offer(const quorvel::bank::Bank& bank,
                        const quorvel::ui::Setting<QString>& remembered)
{
    // Only the address is kept, so the bank must outlive every later use of this widget.
    bank_ = &bank;
    setEnabled(available());
    setToolTip(available() ? QString() : tr("The sentences of this bank name no topics."));
    // Changing an item's flags or ticks also fires itemChanged, which would run keepOne() and
    // changed() on a half-updated table.
    const QSignalBlocker quiet(table_);
    // A topic without sentences here cannot be chosen, so a choice always has some.
    for (std::size_t i = 0; available() && i < items_.size(); ++i) {
        const bool some =
            !quorvel::bank::sentencesOfTopics(bank, TopicSet::of({quorvel::bank::kTopics[i]}))
                 .empty();
        items_[i]->setFlags(some ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled
                                 : Qt::ItemIsUserCheckable);
        //: Over a topic that has no sentence in the bank in use.
        items_[i]->setToolTip(some ? QString() : tr("No sentence of this bank has this topic."));
    }
    auto chosen = TopicSet::all();
    if (available()) {
        // Keys that cannot be read leave all topics chosen. A saved set that only partly fits is
        // kept: its missing topics are ticked but greyed, and topics() skips them.
        const auto saved = TopicSet::fromKeys(quorvel::ui::saved(remembered).toStdString());
        // Topics this bank has no sentence of fall back on all.
        if (saved && !quorvel::bank::sentencesOfTopics(bank, *saved).empty()) chosen = *saved;
    }
    setTopics(chosen);
    emit changed();
}

void TopicChoice::limit(QSpinBox* count)
{
    const auto follow = [this, count] {
        // Lowering the maximum also lowers the value: 20 becomes 8 when the chosen topics have 8
        // sentences, and stays 8 when more are ticked again.
        count->setMaximum(std::max(1, sentences()));
        RangeHint::rangeChanged(count);
    };
    connect(this, &TopicChoice::changed, count, follow);
    follow();
}

bool TopicChoice::ticked(std::size_t topic) const
{
    return items_[topic]->checkState() == Qt::Checked;
}

bool TopicChoice::offered(std::size_t topic) const
{
    // Reads the cell's own flag, which offer() sets by bank, not whether the whole widget is
    // enabled.
    return items_[topic]->flags().testFlag(Qt::ItemIsEnabled);
}

TopicSet TopicChoice::topics() const
{
    if (!available()) return TopicSet::all();
    auto chosen = TopicSet::none();
    // Cleared by the first offered topic left unticked. In a bank with three topics, two ticks
    // give a set of those two, while three give all().
    bool every = true;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!offered(i)) continue;
        if (ticked(i)) {
            chosen.insert(quorvel::bank::kTopics[i]);
        } else {
            every = false;
        }
    }
    // Every topic the bank has is every topic: the sheet is not narrowed.
    return every ? TopicSet::all() : chosen;
}

void TopicChoice::setTopics(TopicSet topics)
{
    // Emits no changed(), so a caller who needs a bound count to follow must see to that, as
    // offer() does.
    const QSignalBlocker quiet(table_);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i]->setCheckState(topics.contains(quorvel::bank::kTopics[i]) ? Qt::Checked
                                                                            : Qt::Unchecked);
}

int TopicChoice::sentences() const
{
    if (!bank_) return 0;
    return static_cast<int>(quorvel::bank::sentencesOfTopics(*bank_, topics()).size());
}

void TopicChoice::remember(const quorvel::ui::Setting<QString>& remembered) const
{
    // A bank without topics leaves the saved choice as it was, ready for the next bank that has
    // them.
    if (!available()) return;
    const auto chosen = topics();
    quorvel::ui::save(remembered,
                      chosen.isAll() ? QString() : QString::fromStdString(chosen.keys()));
}

void TopicChoice::keepOne(QTableWidgetItem* item)
{
    // Greyed cells do not count even if ticked. When no offered one is left, the item just cleared
    // is ticked again, quietly, so that this does not call keepOne() anew.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (offered(i) && ticked(i)) return;
    }
    const QSignalBlocker quiet(table_);
    item->setCheckState(Qt::Checked);
}
