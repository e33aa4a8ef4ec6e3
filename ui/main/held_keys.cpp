/*
 * Works as an event filter: returning true drops the key press, returning false lets it go on to
 * the watched object.
 */
#include "ui/main/held_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>

bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) return false;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return true;
        case Qt::Key_Space:
            // Elsewhere the repeat must pass, so that holding Space in a text box still types
            // spaces.
            return qobject_cast<QAbstractButton*>(watched) != nullptr;
        default:
            return false;
    }
}
