#pragma once

#include <QString>

#include <string>

namespace quorvel::ui {

// The errors of writing a file and of loading a module still come as English
// exception texts; these few are shown in the interface language, any other
// text as it is.
QString errorText(const std::string& english);

}  // namespace quorvel::ui
