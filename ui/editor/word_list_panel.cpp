#include "ui/editor/word_list_panel.h"

WordListPanel::WordListPanel(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("wordLists"));
    setUniformItemSizes(true);
    // The names are the bank's own, English as its sentences.
    setLayoutDirection(Qt::LeftToRight);
    connect(this, &QListWidget::itemActivated, this, &WordListPanel::choose);
    connect(this, &QListWidget::itemClicked, this, &WordListPanel::choose);
}

void WordListPanel::showLists(const std::vector<quorvel::bank::ListLine>& lists)
{
    // Typing in a sentence leaves the lists as they were: nothing to redraw.
    if (lists == shown_) return;
    shown_ = lists;
    const int current = currentRow();
    clear();
    for (const auto& list : lists) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(list.name)).arg(list.entries),
            this);
        item->setData(Qt::UserRole, static_cast<int>(list.line));
    }
    if (current >= 0 && current < count()) setCurrentRow(current, QItemSelectionModel::NoUpdate);
}

void WordListPanel::choose(const QListWidgetItem* item)
{
    if (item) emit listChosen(item->data(Qt::UserRole).toInt());
}
