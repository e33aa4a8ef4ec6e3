#include "ui/texts/job_texts.h"

#include "exercise/file_batch.h"

#include <QCoreApplication>

namespace quorvel::ui {
namespace {

// The reason the program gives itself; the system's come translated.
QString reasonText(const std::string& reason)
{
    if (reason != exercise::kUnwritableName) return QString::fromStdString(reason);
    //: Reason why an exercise sheet could not be written.
    return QCoreApplication::translate("TfPrepositions",
                                       "The name contains a character that file names cannot hold");
}

}  // namespace

QString jobFailureText(const session::JobResult& result)
{
    if (result.failedFile.empty()) return QString::fromStdString(result.error);
    //: Error while writing an exercise sheet; %1 is the file's path, %2 the reason.
    return QCoreApplication::translate("TfPrepositions", "Unable to create file \"%1\": %2")
        .arg(QString::fromStdString(result.failedFile), reasonText(result.error));
}

}  // namespace quorvel::ui
