// The 22 milestone tables, shipped as text: one row per threshold, "level=kind=reward",
// the last row a terminator "level=end=reward" that is never paid.
#include <charconv>
#include <string>

#include "economy/BusinessManager.h"

namespace {

constexpr std::string_view kTerminator = "end";

// Succeeds only if the whole field is one number that fits 32 bits: "12" passes, while "", "+12",
// "12 " and "12\r" are all refused, the last three because of the character that is no part of the
// number.
bool ParseInt32(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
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
    // Tested before the row is stored, with the flag the previous row left behind.
    if (terminated) platform::ThrowResourceError(path, line, "row after the terminator");
    int32_t level = 0, reward = 0;
    if (!ParseInt32(fields[0], level)) platform::ThrowResourceError(path, line, "level is not an integer");
    if (!ParseInt32(fields[2], reward)) platform::ThrowResourceError(path, line, "reward is not an integer");
    if (reward == 0) platform::ThrowResourceError(path, line, "reward 0 would wipe out the profit");
    // Strictly ascending, so a repeated level is refused too; the terminator's level must also
    // exceed the one before it.
    if (!levels.empty() && level <= levels.back()) platform::ThrowResourceError(path, line, "levels must ascend");
    // The terminator is stored like any other row, so both lists stay equally long and share their
    // indices.
    levels.push_back(level);
    multiples.push_back(reward);
    // Any other kind is accepted here and not kept.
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
    const std::string text = resources.Require(path);
    // levelList and muList are only scratch here: filled for one track, copied into its slot, then
    // emptied.
    ParseAchievementTable(path, text, levelList, muList);
    achievementLevel[static_cast<std::size_t>(i)] = levelList;
    achievementLevelMultiple[static_cast<std::size_t>(i)] = muList;
    levelList.clear();
    muList.clear();
  }
}
