#pragma once

#include "bank/bank.h"
#include "bank/loaded_bank.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorvel::session {

// The bank the drill and every job draw from: the built-in sentences or the
// last bank opened from a file. The file's bank is kept when the built-in
// one is chosen, so that it can be chosen again.
class BankInUse {
public:
    const bank::Bank& bank() const;
    bool builtIn() const { return !fileInUse_; }

    // Loads the file and uses it. On errors nothing changes and their lines
    // ("NAME:LINE:COLUMN: message", NAME as shownName or the path) come back.
    std::vector<std::string> open(const QString& path, const std::string& shownName = {});
    // The last bank read from a file, in use or not.
    const bank::LoadedBank* loaded() const { return loaded_ ? &*loaded_ : nullptr; }
    const QString& loadedPath() const { return loadedPath_; }
    // Both return whether the bank in use changed.
    bool useBuiltIn();
    bool useLoaded();

    // The loaded file's list names when it is in use: a saved bank keeps them.
    std::span<const std::string> listNames() const;
    // The name a quiz or deck goes by: the title, or a titleless file's name.
    std::string quizTitle() const;

private:
    std::optional<bank::LoadedBank> loaded_;
    QString loadedPath_;
    bool fileInUse_ = false;
};

}  // namespace quorvel::session
