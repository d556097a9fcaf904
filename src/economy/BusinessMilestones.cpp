// The 22 milestone tables, shipped as text: one row per threshold, "level=kind=reward",
// the last row a terminator "level=end=reward" that is never paid.
#include <charconv>
#include <map>
#include <mutex>
#include <string>

#include "economy/BusinessManager.h"

namespace {

constexpr std::string_view kTerminator = "end";

bool ParseInt32(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

struct ParsedTable {
  std::vector<int32_t> levels;
  std::vector<int32_t> multiples;
};

// The shipped tables parsed once a process: their text never changes, and every game started
// (a fuzz input, a test, a restart after an imported save) would parse all 22 again. Keyed by
// the embedded text's address, so an override directory's files never meet this cache.
const ParsedTable& ShippedTable(std::string_view path, std::string_view shipped) {
  static std::mutex mutex;
  static std::map<const char*, ParsedTable> tables;
  const std::lock_guard lock(mutex);
  auto it = tables.find(shipped.data());
  if (it == tables.end()) {
    ParsedTable parsed;
    BusinessManager::ParseAchievementTable(path, shipped, parsed.levels, parsed.multiples);
    it = tables.emplace(shipped.data(), std::move(parsed)).first;
  }
  return it->second;
}

}  // namespace

void BusinessManager::ParseAchievementTable(std::string_view path, std::string_view text, std::vector<int32_t>& levels,
                                            std::vector<int32_t>& multiples) {
  levels.clear();
  multiples.clear();
  int line = 0;
  bool terminated = false;
  std::size_t start = 0;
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
    if (count < 3) platform::ThrowResourceError(path, line, "a row needs level=kind=reward");
    if (terminated) platform::ThrowResourceError(path, line, "row after the terminator");
    int32_t level = 0, reward = 0;
    if (!ParseInt32(fields[0], level)) platform::ThrowResourceError(path, line, "level is not an integer");
    if (!ParseInt32(fields[2], reward)) platform::ThrowResourceError(path, line, "reward is not an integer");
    if (reward == 0) platform::ThrowResourceError(path, line, "reward 0 would wipe out the profit");
    if (!levels.empty() && level <= levels.back()) platform::ThrowResourceError(path, line, "levels must ascend");
    levels.push_back(level);
    multiples.push_back(reward);
    terminated = fields[1] == kTerminator;
  }
  if (!terminated) platform::ThrowResourceError(path, line, "the last row must be the terminator level=end=reward");
}

void BusinessManager::LoadAchievementTables(const platform::TextResources& resources, std::string_view prefix) {
  achievementLevel.assign(kTrackCount, {});
  achievementLevelMultiple.assign(kTrackCount, {});
  std::string path;
  for (int i = 0; i < kTrackCount; ++i) {
    path.assign(prefix);
    path += std::to_string(i);
    const auto k = static_cast<std::size_t>(i);
    if (const auto shipped = resources.Shipped(path)) {
      const ParsedTable& table = ShippedTable(path, *shipped);
      achievementLevel[k] = table.levels;
      achievementLevelMultiple[k] = table.multiples;
      continue;
    }
    ParseAchievementTable(path, resources.Require(path), levelList, muList);
    achievementLevel[k] = levelList;
    achievementLevelMultiple[k] = muList;
    levelList.clear();
    muList.clear();
  }
}
