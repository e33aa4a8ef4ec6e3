/*
 * Sets up a high-resolution printer, lets the system dialog adjust it, and releases it to the
 * caller, who must delete it.
 */
#include "ui/modules.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

extern "C" Q_DECL_EXPORT QPagedPaintDevice* quorvelChoosePrinter(QWidget* parent, bool duplex)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (duplex) printer->setDuplex(QPrinter::DuplexLongSide);
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer.release();
}
