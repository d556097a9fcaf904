// The 22 milestone tables, shipped as text and read by the model's parser.
#include <string>

#include "economy/BusinessManager.h"
#include "model/Milestones.h"

namespace {

struct ParsedTable {
  std::vector<int32_t> levels;
  std::vector<int32_t> multiples;
};

}  // namespace

// Reports a table that doesn't parse under the path it was read from, with the parser's line and
// reason. Both branches of LoadAchievementTables come through here.
void BusinessManager::ParseAchievementTable(std::string_view path, std::string_view text, std::vector<int32_t>& levels,
                                            std::vector<int32_t>& multiples) {
  if (const auto error = model::ParseMilestoneTable(text, levels, multiples))
    platform::ThrowResourceError(path, error->line, error->what);
}

// Track i is read from the prefix followed by i, counting from 0. Both lists are first reset to
// kTrackCount empty entries, so a repeated load keeps nothing from the last one.
void BusinessManager::LoadAchievementTables(const platform::TextResources& resources, std::string_view prefix) {
  achievementLevel.assign(kTrackCount, {});
  achievementLevelMultiple.assign(kTrackCount, {});
  std::string path;
  for (int i = 0; i < kTrackCount; ++i) {
    path.assign(prefix);
    path += std::to_string(i);
    const auto k = static_cast<std::size_t>(i);
    if (const auto shipped = resources.Shipped(path)) {
      // The parsed table is const here and gets copied, so later changes to a track stay out of
      // it.
      const auto& table = platform::ParsedOnce<ParsedTable>(*shipped, [&path, &shipped] {
        ParsedTable parsed;
        ParseAchievementTable(path, *shipped, parsed.levels, parsed.multiples);
        return parsed;
      });
      achievementLevel[k] = table.levels;
      achievementLevelMultiple[k] = table.multiples;
      continue;
    }
    ParseAchievementTable(path, resources.Require(path), levelList, muList);
    achievementLevel[k] = levelList;
    achievementLevelMultiple[k] = muList;
    // These members are only scratch space: emptied here, they hand no rows to the next track.
    levelList.clear();
    muList.clear();
  }
}
