#pragma once

#include <optional>

namespace quorvel::ui {

// The drill's options kept between starts; nothing saved means the
// program's first-start values.
std::optional<int> savedQuestionCount();
void saveQuestionCount(int count);
std::optional<int> savedScheme();
void saveScheme(int scheme);
bool savedForgiving();
void saveForgiving(bool on);

}  // namespace quorvel::ui
