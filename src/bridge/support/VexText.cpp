/*
 * Formats floats and patterned messages as text, independently of the locale.
 */
#include "bridge/support/VexText.h"

#include <array>
#include <charconv>
#include <vector>

namespace bridge {

std::string FormatFloat(float value) {
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  if (ec != std::errc()) return "?";
  return {buffer.data(), end};
}

// Works in one pass, so braces inside an inserted value stay literal. A placeholder without a
// value is kept: "{0}-{2}" with the single value "a" gives "a-{2}".
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> args(values);
  std::string out;
  out.reserve(pattern.size() + 32);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
        pattern[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(pattern[i + 1] - '0');
      if (k < args.size()) {
        out.append(args[k]);
        // Two here and one from the loop skip the three-character placeholder.
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace bridge
