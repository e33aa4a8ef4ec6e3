#pragma once

#include <span>
#include <string_view>

namespace quorvel::bank {

// The 359 sentence templates in their fixed order.
std::span<const std::string_view> templates();

}  // namespace quorvel::bank
