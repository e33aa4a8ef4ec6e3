#pragma once

#include "bank/loaded_bank.h"
#include "session/job_result.h"

#include <QString>

#include <cstdio>
#include <string>
#include <vector>

namespace quorvel::app {

// A path as the system writes it: backslashes on Windows.
QString shownPath(const std::string& path);
// Writes text as UTF-8 to the stream and flushes it.
void print(std::FILE* stream, const QString& text);
// Prints "quorvel: message" to standard error; returns kExitFailure.
int fail(const QString& message);
// A failed job's reason, as "Unable to create file "PATH": REASON" when a file
// could not be written, through fail().
int failJob(const session::JobResult& result);
// Prints a bank file's error lines to standard error, as compilers write them.
void printBankErrors(const std::vector<std::string>& lines);
// The bank in the file; a faulty one throws Exit{kExitFailure} once its errors
// are on standard error.
bank::LoadedBank loadBank(const QString& path);

}  // namespace quorvel::app
