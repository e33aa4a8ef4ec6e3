#include "ui/dialogs/range_hint.h"

#include "ui/texts/figure_texts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolTip>

RangeHint::RangeHint(QSpinBox* box) : QObject(box), box_(box), base_(box->toolTip())
{
    nameRange();
    box->installEventFilter(this);
}

void RangeHint::nameRange()
{
    const auto least = quorvel::ui::figureText(box_->minimum());
    const auto most = quorvel::ui::figureText(box_->maximum());
    //: How far a number field goes; %1 and %2 are its least and its most.
    const auto range = tr("From %1 to %2");
    //: A number field's tooltip, %1, and how far the field goes, from %2 to %3.
    const auto tipAndRange = tr("%1 (from %2 to %3)");
    box_->setToolTip(base_.isEmpty() ? range.arg(least, most)
                                     : tipAndRange.arg(base_, least, most));
}

void RangeHint::attach(QSpinBox* box)
{
    new RangeHint(box);
}

void RangeHint::rangeChanged(QSpinBox* box)
{
    if (auto* hint = box->findChild<RangeHint*>(QString(), Qt::FindDirectChildrenOnly))
        hint->nameRange();
}

bool RangeHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto* edit = box_->findChild<QLineEdit*>();
    if (!edit || key->text().isEmpty() || !key->text().front().isDigit()) return false;
    // The text the key would give: past the most, the box refuses the key.
    auto text = edit->text();
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    text.replace(from, edit->selectedText().size(), key->text());
    bool number = false;
    const auto value = box_->locale().toLongLong(text.trimmed(), &number);
    if (number && value > box_->maximum()) {
        QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), box_->toolTip(), box_);
    }
    return false;
}
