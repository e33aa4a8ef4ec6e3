#pragma once

#include "core/result.h"

#include <QString>

namespace quorvel::ui {

// A failure in the interface language: the file that could not be written,
// the part of the program that could not be loaded, or the message as it is.
QString failureMessage(const Failure& failure);

}  // namespace quorvel::ui
