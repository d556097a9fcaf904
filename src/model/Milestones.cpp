/*
 * Turns the text of a milestone table into two parallel vectors, thresholds and rewards, and tells
 * how far a level has come along the thresholds. Parsing stops at the first bad row, and the
 * vectors then hold only the rows before it, so a caller must look at the returned error before
 * using them. The lookups take the ascending thresholds that parsing guarantees.
 */
#include "model/Milestones.h"

#include <algorithm>
#include <charconv>

namespace model {

namespace {

constexpr std::string_view kTerminator = "end";

// The whole field must be the number: from_chars accepts no leading space or plus sign, and ptr ==
// last refuses anything after the digits, such as the carriage return of a CRLF line.
bool ParseInt32(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

}  // namespace

std::optional<TableError> ParseMilestoneTable(std::string_view text, std::vector<int32_t>& levels,
                                              std::vector<int32_t>& rewards) {
  levels.clear();
  rewards.clear();
  int line = 0;
  bool terminated = false;
  std::size_t start = 0;
  // With <=, empty text and text ending in a newline both yield one last empty row, which the
  // field count refuses.
  while (start <= text.size()) {
    ++line;
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view row = text.substr(start, end - start);
    start = end + 1;

    std::string_view fields[3];
    std::size_t count = 0, from = 0;
    while (count < 3) {
      const std::size_t eq = row.find('=', from);
      fields[count++] = row.substr(from, eq == std::string_view::npos ? std::string_view::npos : eq - from);
      if (eq == std::string_view::npos) break;
      from = eq + 1;
    }
    if (count < 3) return TableError{line, "a row needs level=kind=reward"};
    if (terminated) return TableError{line, "row after the terminator"};
    int32_t level = 0, reward = 0;
    if (!ParseInt32(fields[0], level)) return TableError{line, "level is not an integer"};
    if (!ParseInt32(fields[2], reward)) return TableError{line, "reward is not an integer"};
    if (reward == 0) return TableError{line, "reward 0 would wipe out the profit"};
    if (!levels.empty() && level <= levels.back()) return TableError{line, "levels must ascend"};
    levels.push_back(level);
    rewards.push_back(reward);
    terminated = fields[1] == kTerminator;
  }
  if (!terminated) return TableError{line, "the last row must be the terminator level=end=reward"};
  return std::nullopt;
}

int OwnTrackReached(const std::vector<int32_t>& levels, int layer, int level) {
  const int rows = static_cast<int>(levels.size());
  // A negative layer comes back unchanged. With levels {10, 25, 50}, layer 0 and level 30 the
  // result is 2, and level 60 gives 2 as well, because the last row is not counted.
  int end = layer;
  while (end >= 0 && end < rows - 1 && level >= levels[static_cast<std::size_t>(end)]) ++end;
  return end;
}

int MapTrackReached(const std::vector<int32_t>& levels, int layer, int lowestLevel) {
  return OwnTrackReached(levels, layer, lowestLevel);
}

float MilestoneFill(int level, const std::vector<int32_t>& t, int j) {
  if (t.empty()) return 0;
  // Past the last row (a damaged layer): every threshold is behind.
  if (j < 0 || static_cast<std::size_t>(j) >= t.size()) return 1;
  float fill;
  if (j == 0) {
    fill = static_cast<float>(level) / static_cast<float>(t[0]);
  } else {
    const auto k = static_cast<std::size_t>(j);
    // Ascending levels keep the divisor above zero. With t = {10, 25}, level 16 and j = 1 this is
    // 6 / 15 = 0.4.
    fill = static_cast<float>(level - t[k - 1]) / static_cast<float>(t[k] - t[k - 1]);
  }
  return fill < 0 ? 0 : fill > 1 ? 1 : fill;
}

}  // namespace model
