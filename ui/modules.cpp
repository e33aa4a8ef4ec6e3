#include "ui/modules.h"

#include <QDialog>
#include <QPagedPaintDevice>

#if !QUORVEL_MODULES_LINKED
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>
#endif

namespace quorvel::ui {
namespace {

#if QUORVEL_MODULES_LINKED
// Linked into the program: the factories are its own functions.
#define QUORVEL_FACTORY(module, function) (&function)
#else
// The module stays loaded once resolved: the objects it makes use its code.
template <typename Function>
Function* factory(const char* module, const char* name)
{
    // Where the modules are, from the program's folder.
    QLibrary library(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(QUORVEL_MODULE_FOLDER "/lib%1").arg(QLatin1String(module))));
    if (const auto function = library.resolve(name)) return reinterpret_cast<Function*>(function);
    throw std::runtime_error(QStringLiteral("A part of Quorvel is missing: %1")
                                 .arg(library.errorString())
                                 .toStdString());
}
#define QUORVEL_FACTORY(module, function) factory<decltype(function)>(module, #function)
#endif

}  // namespace

std::unique_ptr<QDialog> progressWindow(LearnerRecord& record, QWidget* parent)
{
    return std::unique_ptr<QDialog>(
        QUORVEL_FACTORY("quorvel_progress", quorvelProgressWindow)(record, parent));
}

std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, bool duplex)
{
    return std::unique_ptr<QPagedPaintDevice>(
        QUORVEL_FACTORY("quorvel_print", quorvelChoosePrinter)(parent, duplex));
}

}  // namespace quorvel::ui
