#pragma once

#include <QString>

#include <memory>

class LearnerRecord;
class QDialog;
class QPagedPaintDevice;
class QWidget;

// Parts of the window that only some uses need are modules of their own,
// loaded at their first use, so that the start never loads the libraries
// they link: Progress (Qt Charts) and printing (Qt Print Support). Each
// module holds one factory function; a module that cannot be loaded raises
// std::runtime_error naming its file.
extern "C" {
// The Progress window over the learner's record.
QDialog* quorvelProgressWindow(LearnerRecord& record, QWidget* parent);
// Asks for a printer in the system's print dialog, double-sided when asked;
// nothing when cancelled.
QPagedPaintDevice* quorvelChoosePrinter(QWidget* parent, bool duplex);
}

namespace quorvel::ui {

std::unique_ptr<QDialog> progressWindow(LearnerRecord& record, QWidget* parent);
std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, bool duplex);

}  // namespace quorvel::ui
