/*
 * Switches between the built-in sentences and one bank read from a file. The flag is raised only
 * where a loaded bank exists, which lets bank() and listNames() dereference it unchecked.
 */
#include "session/bank_in_use.h"

#include "bank/bank_file.h"
#include "exchange/quiz.h"

namespace quorvel::session {

const bank::Bank& BankInUse::bank() const
{
    return fileInUse_ ? loaded_->view() : bank::sentenceBank();
}

std::vector<std::string> BankInUse::open(const QString& path, const std::string& shownName)
{
    auto load = bank::loadBankFile(path.toStdString(), shownName);
    // Leaving before any member is assigned keeps the previous bank and path after a failed load.
    if (!load.bank) return std::move(load.errorLines);
    loaded_ = std::move(load.bank);
    loadedPath_ = path;
    fileInUse_ = true;
    return {};
}

bool BankInUse::useBuiltIn()
{
    return std::exchange(fileInUse_, false);
}

bool BankInUse::useLoaded()
{
    if (!loaded_ || fileInUse_) return false;
    fileInUse_ = true;
    return true;
}

std::span<const std::string> BankInUse::listNames() const
{
    return fileInUse_ ? loaded_->listNames() : std::span<const std::string>{};
}

std::string BankInUse::quizTitle() const
{
    return exchange::quizTitle(bank(), fileInUse_ ? loadedPath_.toStdString() : std::string());
}

}  // namespace quorvel::session
