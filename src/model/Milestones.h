#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The milestone tracks: one row per threshold, "level=kind=reward", the last row a terminator
// "level=end=reward" that names the next goal and is never paid. A reward of 1 or more
// multiplies profit, one of -1 or less divides the cycle time by its magnitude.
namespace model {

// Where a table's text is wrong: its line (from 1) and what is wrong there.
struct TableError {
  int line = 0;
  const char* what = "";
};

// Reads a table's text into levels and rewards, in row order; refuses a table whose rows are
// not level=kind=reward with integer level and reward, whose reward is 0 (it would wipe out
// the profit), whose levels do not ascend, or that does not end with the terminator.
std::optional<TableError> ParseMilestoneTable(std::string_view text, std::vector<int32_t>& levels,
                                              std::vector<int32_t>& rewards);

// The rows a level reaches on a business's own track from row `layer` on: rows layer to the
// returned one (excluded) are paid. The terminator is never reached.
int OwnTrackReached(const std::vector<int32_t>& levels, int layer, int level);
// The same on a map's track, where a row counts once every business of the map is at its
// level: lowestLevel is the lowest level among them.
int MapTrackReached(const std::vector<int32_t>& levels, int layer, int lowestLevel);

// How far a business at `level` is from the threshold of row `layer` to the next, from 0 to 1.
float MilestoneFill(int level, const std::vector<int32_t>& levels, int layer);

}  // namespace model
