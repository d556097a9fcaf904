#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace bridge {

// A whole text as a decimal 32-bit integer: an optional '-' and at least one digit,
// nothing else (no spaces, no '+'), within range.
std::optional<int32_t> ParseDecimalInt32(std::string_view text);

}  // namespace bridge
