/*
 * Shows the faults as rows of a list and reports the place of the one chosen. Each row keeps its
 * line and column as item data beside its text, so choosing a row reads the numbers back instead
 * of taking the text apart.
 */
#include "ui/editor/fault_list.h"

namespace {

constexpr int kLineRole = Qt::UserRole;
constexpr int kColumnRole = Qt::UserRole + 1;

}  // namespace

FaultList::FaultList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("faultList"));
    setUniformItemSizes(true);
    // The check's messages are English, as `quorvel bank --check` prints them.
    setLayoutDirection(Qt::LeftToRight);
    connect(this, &QListWidget::itemActivated, this, &FaultList::choose);
    connect(this, &QListWidget::itemClicked, this, &FaultList::choose);
}

void FaultList::showFaults(const std::vector<quorvel::bank::BankError>& errors)
{
    // Painting is held back while the rows are replaced, so the list isn't drawn half filled.
    setUpdatesEnabled(false);
    clear();
    for (const auto& error : errors) {
        auto* item = new QListWidgetItem(QStringLiteral("%1:%2: %3")
                                             .arg(error.line)
                                             .arg(error.column)
                                             .arg(QString::fromStdString(error.message)),
                                         this);
        item->setData(kLineRole, static_cast<int>(error.line));
        item->setData(kColumnRole, static_cast<int>(error.column));
    }
    // NoUpdate gives the keyboard a row to start from without selecting it.
    if (count() > 0) setCurrentRow(0, QItemSelectionModel::NoUpdate);
    setUpdatesEnabled(true);
}

void FaultList::choose(const QListWidgetItem* item)
{
    if (item) emit faultChosen(item->data(kLineRole).toInt(), item->data(kColumnRole).toInt());
}
