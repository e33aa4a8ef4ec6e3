#pragma once

#include <QtPlugin>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace quorvel::modules {

// The printing module, with Qt Print Support.
class PrinterChooser {
public:
    static constexpr const char* kModule = "quorvel_print";

    virtual ~PrinterChooser() = default;
    // Asks for a printer in the system's print dialog, double-sided when
    // asked; nothing when cancelled.
    virtual std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent,
                                                             bool duplex) const = 0;
    // Whether the system has a printer at all.
    virtual bool hasPrinter() const = 0;
};

}  // namespace quorvel::modules

#define QUORVEL_PRINTER_CHOOSER_IID "org.quorvel.Quorvel.PrinterChooser/2"
Q_DECLARE_INTERFACE(quorvel::modules::PrinterChooser, QUORVEL_PRINTER_CHOOSER_IID)
