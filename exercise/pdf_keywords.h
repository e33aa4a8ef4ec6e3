#pragma once

#include <QString>

#include <string>

namespace quorvel::exercise {

// The PDF that QPdfWriter wrote, its document information given keywords
// (QPdfWriter cannot set them), its cross-references moved to match. The
// bytes as they were when they are not laid out as QPdfWriter lays them.
std::string withKeywords(std::string pdf, const QString& keywords);

}  // namespace quorvel::exercise
