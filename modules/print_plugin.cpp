// The printing module: Qt Print Support comes at the first print.
#include "modules/printer_chooser.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorvel::modules {

// Hands Qt's system print dialog to the core program through an interface, so that only this
// plugin has to link Qt Print Support.
class PrintPlugin : public QObject, public PrinterChooser {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVEL_PRINTER_CHOOSER_IID)
    Q_INTERFACES(quorvel::modules::PrinterChooser)

public:
    std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, bool duplex) const override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (duplex) printer->setDuplex(QPrinter::DuplexLongSide);
        // The dialog edits this very printer, so the duplex mode is set beforehand to show as its
        // starting choice, and accepted settings travel back with the object.
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        return printer;
    }

    bool hasPrinter() const override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
};

}  // namespace quorvel::modules

#include "print_plugin.moc"
