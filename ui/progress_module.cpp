/*
 * Builds the Progress window on the heap for progressWindow to own.
 */
#include "ui/modules.h"
#include "ui/progress_window.h"

extern "C" Q_DECL_EXPORT QDialog* quorvelProgressWindow(LearnerRecord& record, QWidget* parent)
{
    return new ProgressWindow(record, parent);
}
