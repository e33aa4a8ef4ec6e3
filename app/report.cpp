#include "app/report.h"

#include "core/failure_text.h"

#include "app/exit.h"
#include "bank/bank_file.h"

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

int failJob(const session::JobResult& result)
{
    return fail(QString::fromStdString(failureText(*result.failure)));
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
