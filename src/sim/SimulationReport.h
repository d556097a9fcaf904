#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "sim/PlayerBot.h"

namespace app {

// One minute of a simulated game, as the timeline and the plot show it.
struct TimelineRow {
  double minute = 0;
  double cashLog10 = 0;
  double incomeLog10 = 0;
  int levels = 0;
  int managers = 0;
  int upgrades = 0;
  double angelsLog10 = 0;
  int exchanges = 0;
  int purchases = 0;
};

// Reads the row of the current moment from the store.
TimelineRow SampleTimeline(double second, const PlayerBot& bot);

void WriteCsv(const std::filesystem::path& path, const std::vector<TimelineRow>& rows);
// Plots cash and income (as digits) over the hours of play with the events marked, through
// gnuplot's cairo terminal. False, with the reason in `error`, when gnuplot fails.
bool WritePlot(const std::filesystem::path& png, const std::vector<TimelineRow>& rows,
               const std::vector<BotEvent>& events, const std::string& title, std::string& error);

// One plot of several runs: each one's income per second (digits, solid) and angels held
// (digits, dashed) over the hours of play.
bool WriteComparisonPlot(const std::filesystem::path& png,
                         const std::vector<std::pair<std::string, std::vector<TimelineRow>>>& runs,
                         const std::string& title, std::string& error);

// The moments that tell the pacing: each unlock, the first automation, the first exchange,
// the longest stretch with nothing affordable.
struct PacingSummary {
  std::vector<std::pair<int, double>> unlocks;  // business, second
  double firstAutomation = -1;
  double firstExchange = -1;
  double exchangeAvailable = -1;  // sixteen angels pending with every city business open
  std::vector<double> exchanges;
  // When an exchange first became worth taking (it would double the angel factor), per
  // exchange, the cooldown aside; the bot takes it once the cooldown allows.
  std::vector<double> worthTaking;
  std::vector<ExchangePaid> paid;  // per exchange, what it paid
  double longestDrought = 0;
  double longestDroughtStart = 0;
};
PacingSummary Summarise(const PlayerBot& bot);
void PrintSummary(std::ostream& out, const PacingSummary& s, const PlayerBot& bot);

// "+12345 angels (held 10^2.0 -> 10^4.1)" for the summary.
std::string AngelsText(const ExchangePaid& e);
// "1 h 02 min 05 s" for the summary.
std::string ClockText(double seconds);

}  // namespace app
