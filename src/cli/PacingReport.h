#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/launch/CommandLine.h"
#include "sim/SimulationReport.h"

namespace app {

// What one simulated run says about the pacing goals.
struct PacingFigures {
  std::string strategy;
  double hours = 0;
  double firstWorth = -1;     // seconds until an exchange first would double the angel factor
  double firstExchange = -1;  // seconds until the first exchange
  int exchanges = 0;
  int exchangesNotGaining = 0;  // exchanges after which no more angels were held than before
  double incomeEnd = 0;         // digits of income per second at the end
  double incomeAt100 = 0;       // ... at hour 100 (or the end, if sooner)
  int windows = 0;              // six-hour windows after the first
  int windowsShort = 0;         // of those, the ones whose best income is not ten times the one before
};

PacingFigures FiguresOf(const std::string& strategy, const PlayerBot& bot, const std::vector<TimelineRow>& rows);
void WriteFigures(const std::filesystem::path& path, const PacingFigures& f);
bool ReadFigures(const std::filesystem::path& path, PacingFigures& f);
std::vector<TimelineRow> ReadCsv(const std::filesystem::path& path);

// The best income (digits) of each six-hour window of the timeline.
std::vector<double> WindowBests(const std::vector<TimelineRow>& rows);
// Digits of income per second at an hour of the timeline (its last row, if it ends sooner).
double IncomeAt(const std::vector<TimelineRow>& rows, double hour);

// The Markdown table of the figures against the goals: active, greedy, idle in that order.
std::string PacingTable(const PacingFigures& active, const PacingFigures& greedy, const PacingFigures& idle);

// `tycoon simulate --report DIR`: the three strategies, each in a thread of its own running a
// simulate process (the game's managers are one per process), then the plot and the table.
int RunReport(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
