/*
 * Puts the program's messages on the console and shapes failures into an exit. fail() and
 * failJob() return a status for the caller to pass on, whereas loadBank() throws Exit, so its
 * callers hold a loaded bank afterwards.
 */
#include "app/report.h"

#include "app/exit.h"
#include "bank/bank_file.h"
#include "core/failure_text.h"

#include <QDir>

namespace quorvel::app {

void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

int fail(const QString& message)
{
    print(stderr, QStringLiteral("quorvel: %1\n").arg(message));
    return kExitFailure;
}

QString shownPath(const std::string& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(path));
}

int failJob(const session::JobResult& result)
{
    // Works on a copy, because only the shown path gets native separators. The result must hold a
    // failure.
    auto failure = *result.failure;
    failure.path = shownPath(failure.path).toStdString();
    return fail(QString::fromStdString(failureText(failure)));
}

void printBankErrors(const std::vector<std::string>& lines)
{
    for (const auto& line : lines)
        print(stderr, QString::fromStdString(line) + u'\n');
}

bank::LoadedBank loadBank(const QString& path)
{
    auto load = bank::loadBankFile(path.toStdString());
    printBankErrors(load.errorLines);
    if (!load.bank) throw Exit{kExitFailure};
    return std::move(*load.bank);
}

}  // namespace quorvel::app
