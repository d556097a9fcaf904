/*
 * Splits table text into rows and fields and checks the numbers in them. The pieces are views into
 * the caller's text, not copies, so that text must outlive them.
 */
#include "progression/DataTable.h"

#include <charconv>

#include "platform/BigInteger.h"

namespace datatable {

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const auto first = s.find_first_not_of(kSpace);
  // Text of white space alone gives an empty view, which ParseInt32 then rejects.
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Rows(std::string_view text) {
  std::vector<std::string_view> rows;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      rows.push_back(text.substr(start));
      return rows;
    }
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Empty fields are kept and nothing is trimmed: "a==b" gives three fields, so column positions
// hold.
std::vector<std::string_view> Fields(std::string_view row) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t eq = row.find('=', start);
    if (eq == std::string_view::npos) {
      fields.push_back(row.substr(start));
      return fields;
    }
    fields.push_back(row.substr(start, eq - start));
    start = eq + 1;
  }
}

bool ParseInt32(std::string_view text, int32_t& out) {
  text = Trim(text);
  if (text.empty()) return false;
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), last, out);
  // The whole text must be the number. "12x" fails, although out has already become 12, so callers
  // must not use out after false.
  return ec == std::errc() && ptr == last;
}

bool IsAmount(std::string_view text) {
  const auto v = platform::BigInteger::Parse(Trim(text));
  return v && v->Sign() >= 0;
}

}  // namespace datatable
