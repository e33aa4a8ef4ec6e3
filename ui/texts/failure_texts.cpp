#include "ui/texts/failure_texts.h"

#include "core/file_batch.h"

#include <QCoreApplication>
#include <QDir>

namespace quorvel::ui {
namespace {

// The reason the program gives itself; the system's come translated.
QString reasonText(const std::string& reason)
{
    if (reason != kUnwritableName) return QString::fromStdString(reason);
    //: Reason why an exercise sheet could not be written.
    return QCoreApplication::translate("TfPrepositions",
                                       "The name contains a character that file names cannot hold");
}

}  // namespace

QString failureMessage(const Failure& failure)
{
    if (failure.missingPart) {
        //: Error when a part of the installed program (a library file) cannot be
        //: loaded; %1 is the system's reason, naming the file.
        return QCoreApplication::translate("TfPrepositions", "A part of Quorvel is missing: %1")
            .arg(QString::fromStdString(failure.message));
    }
    if (failure.path.empty()) return QString::fromStdString(failure.message);
    //: Error while writing an exercise sheet; %1 is the file's path, %2 the reason.
    return QCoreApplication::translate("TfPrepositions", "Unable to create file \"%1\": %2")
        .arg(QDir::toNativeSeparators(QString::fromStdString(failure.path)),
             reasonText(failure.message));
}

}  // namespace quorvel::ui
