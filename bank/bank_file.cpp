/*
 * Reads a bank from disk and hands its bytes to the parser. Failures to read and parse errors both
 * end up as ready-made text lines, so a caller needs no other error channel.
 */
#include "bank/bank_file.h"

#include <QFile>
#include <QFileInfo>

namespace quorvel::bank {
namespace {

std::string errorLine(const std::string& path, const BankError& error)
{
    return path + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": " +
           error.message;
}

}  // namespace

BankFileLoad loadBankFile(const std::string& path, const std::string& shownName)
{
    BankFileLoad load;
    const auto name = QString::fromStdString(path);
    const auto& shown = shownName.empty() ? path : shownName;
    const auto cannotRead = [&](const std::string& reason) {
        load.errorLines.push_back(shown + ": cannot read the file: " + reason);
        // The lambda holds load by reference, so only an explicit move avoids a copy. It may run
        // once, as the last step.
        return std::move(load);
    };
    if (path.find('\0') != std::string::npos) {
        return cannotRead("the name contains a character that file names cannot hold");
    }
    if (QFileInfo(name).isDir()) return cannotRead("it is a folder");
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return cannotRead(file.errorString().toStdString());
    // One byte past the limit is enough for the parser to refuse the file.
    const auto bytes = file.read(static_cast<qint64>(kMaxBankBytes) + 1);
    // A read that breaks off still returns the bytes it got; unchecked, they would be parsed as a
    // shorter bank.
    if (file.error() != QFileDevice::NoError) return cannotRead(file.errorString().toStdString());

    auto parsed =
        parseBank(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    for (const auto& error : parsed.errors)
        load.errorLines.push_back(errorLine(shown, error));
    // Taken by value, because the message gets its prefix here.
    for (auto warning : parsed.warnings) {
        warning.message.insert(0, "warning: ");
        load.warningLines.push_back(errorLine(shown, warning));
    }
    load.bank = std::move(parsed.bank);
    return load;
}

}  // namespace quorvel::bank
