#include "bridge/support/VexParse.h"

#include <charconv>

namespace bridge {

std::optional<int32_t> ParseDecimalInt32(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars takes a '-' but would also read "-" alone or leave a tail; both refused below.
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [end, ec] = std::from_chars(first, last, value, 10);
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace bridge
