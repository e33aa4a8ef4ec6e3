#include "ui/texts/error_texts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace quorvel::ui {
namespace {

QString translated(const char* source)
{
    return QCoreApplication::translate("TfPrepositions", source);
}

// The reason a file could not be written: the program's own, or the
// system's, which is already in the system's language.
QString reasonText(const QString& reason)
{
    //: Reason why an exercise sheet could not be written.
    const char* nameReason = QT_TRANSLATE_NOOP(
        "TfPrepositions", "The name contains a character that file names cannot hold");
    return reason == QLatin1String(nameReason) ? translated(nameReason) : reason;
}

}  // namespace

QString errorText(const std::string& english)
{
    const auto text = QString::fromStdString(english);
    // As exercise/file_batch.cpp and ui/modules.cpp write them.
    static const QRegularExpression unableToCreate(
        QStringLiteral("^Unable to create file \"(.*)\": (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression partMissing(
        QStringLiteral("^A part of Quorvel is missing: (.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const auto match = unableToCreate.match(text); match.hasMatch()) {
        //: Error while writing an exercise sheet; %1 is the file's path, %2 the reason.
        return translated(QT_TRANSLATE_NOOP("TfPrepositions", "Unable to create file \"%1\": %2"))
            .arg(match.captured(1), reasonText(match.captured(2)));
    }
    if (const auto match = partMissing.match(text); match.hasMatch()) {
        //: Error when a part of the installed program (a library file) cannot be
        //: loaded; %1 is the system's reason, naming the file.
        return translated(QT_TRANSLATE_NOOP("TfPrepositions", "A part of Quorvel is missing: %1"))
            .arg(match.captured(1));
    }
    return text;
}

}  // namespace quorvel::ui
