// The 22 milestone tables, shipped as text and read by the model's parser.
#include <map>
#include <mutex>
#include <string>

#include "economy/BusinessManager.h"
#include "model/Milestones.h"

namespace {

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
  if (const auto error = model::ParseMilestoneTable(text, levels, multiples))
    platform::ThrowResourceError(path, error->line, error->what);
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
