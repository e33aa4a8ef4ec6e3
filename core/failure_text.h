#pragma once

#include "core/result.h"

#include <string>
#include <string_view>

namespace quorvel {

// The text for a message: a NUL would end the message early, so each one
// shows as "\0".
std::string withVisibleNuls(std::string_view text);

// A failure in English, as the command line says it: "Unable to create file
// \"path\": reason" for a file that could not be written, "A part of Quorvel
// is missing: reason" for a module, else its message.
std::string failureText(const Failure& failure);

}  // namespace quorvel
