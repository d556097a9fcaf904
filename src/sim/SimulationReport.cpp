/*
 * Turns a bot-played game into something to read: a timeline as CSV, gnuplot pictures and a
 * printed pacing summary. While the game runs, SampleTimeline copies totals from the SaveData
 * store into rows, which the CSV writer and both plots then format without touching the store
 * again. Both plots build a whole gnuplot script in memory, data included, and hand it to
 * RunGnuplot. The summary takes another path: Summarise sorts the bot's events by the wording of
 * their text and PrintSummary prints the result. The event texts therefore act as a format shared
 * with PlayerBot, and rewording one changes what is counted and marked.
 */
#include "sim/SimulationReport.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

#include "persistence/SaveData.h"

namespace app {

namespace {

// Digits of an amount for plotting: 0 for nothing.
double Digits(double log10) { return log10 < -1e8 ? 0 : log10; }

// gnuplot takes strings in double quotes with backslash escapes.
std::string Quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') q += '\\';
    // A raw line break would end the gnuplot command in the middle of the string, so it is written
    // as the two characters \n, which gnuplot turns back into a break inside double quotes.
    if (c == '\n') {
      q += "\\n";
      continue;
    }
    q += c;
  }
  return q + "\"";
}

// rfind with start position 0 can match only at the very beginning, so a long text is not searched
// through.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool RunGnuplot(const std::string& text, std::string& error) {
  // A fixed command; everything variable travels inside the script on its input.
  FILE* gp = popen("gnuplot 2>&1", "w");
  // popen starts a shell, so a missing gnuplot does not show up here; the shell then exits with a
  // non-zero status, which pclose returns below.
  if (!gp) {
    error = "cannot start gnuplot";
    return false;
  }
  std::fwrite(text.data(), 1, text.size(), gp);
  // pclose closes the pipe first, which tells gnuplot that the script has ended, and then waits
  // for it to exit. The picture is therefore finished before the caller goes on.
  const int status = pclose(gp);
  if (status != 0) {
    error = "gnuplot failed (is gnuplot installed? ./run.sh installs it)";
    return false;
  }
  return true;
}

}  // namespace

std::string AngelsText(const ExchangePaid& e) {
  char buf[128];
  const double paid = Log10(e.angels);
  // Below a million the exact count is short enough to print and fits an integer easily; from 10^6
  // on only the power of ten is shown, so 2,500,000 angels read "+10^6.4 angels".
  if (paid < 6)
    std::snprintf(buf, sizeof buf, "+%lld angels", static_cast<long long>(e.angels.ToInt64()));
  else
    std::snprintf(buf, sizeof buf, "+10^%.1f angels", paid);
  std::string text = buf;
  auto digits = [](double log10) {
    char d[32];
    // A hugely negative logarithm stands for an amount of nothing, the same limit as in Digits,
    // and prints as a plain 0 instead of an absurd power.
    if (log10 < -1e8) return std::string("0");
    std::snprintf(d, sizeof d, "10^%.1f", log10);
    return std::string(d);
  };
  return text + " (held " + digits(e.heldBeforeLog10) + " -> " + digits(e.heldAfterLog10) + ")";
}

std::string ClockText(double seconds) {
  // Rounding comes before the split into units, so a carry reaches the minutes: 59.6 becomes 60
  // and prints "1 min 00 s", not "60 s". For 3725 the parts are 3725 / 3600 = 1, 62 % 60 = 2 and
  // 3725 % 60 = 5.
  const long long s = std::llround(seconds);
  char buf[48];
  if (s >= 3600)
    std::snprintf(buf, sizeof buf, "%lld h %02lld min %02lld s", s / 3600, s / 60 % 60, s % 60);
  else if (s >= 60)
    std::snprintf(buf, sizeof buf, "%lld min %02lld s", s / 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%lld s", s);
  return buf;
}

// Cash, income and angels are read for the current type only, while levels, managers, upgrades and
// exchanges are summed over everything the loops visit. After a change of type the first group can
// jump while the second carries on.
TimelineRow SampleTimeline(double second, const PlayerBot& bot) {
  TimelineRow r;
  const int t = SaveData::GetNowType();
  r.minute = second / 60;
  r.cashLog10 = Digits(Log10(SaveData::GetPlayerMoneyValue(t)));
  r.incomeLog10 = Digits(PlayerBot::IncomeLog10(t));
  for (int b = 0; b < 20; ++b) {
    r.levels += SaveData::GetBusinessLevel(b);
    for (int id = 0; id < 3; ++id) r.managers += SaveData::GetManagerState(b, id) >= 1 ? 1 : 0;
  }
  // A list on layer 1 with 4 entries unlocked counts as 15 + 4 = 19, so the total does not fall
  // back when a finished list starts over.
  for (int theme = 0; theme < 2; ++theme) {
    // Fifteen upgrades a list; a completed layer starts the list again.
    r.upgrades += 15 * (SaveData::GetMoneyUpgradeLayer(theme) + SaveData::GetAngelUpgradeLayer(theme));
    for (int i = 0; i < 15; ++i)
      r.upgrades += (SaveData::GetMoneyUpgradeUnlockSituation(i, theme) >= 1 ? 1 : 0) +
                    (SaveData::GetAngelUpgradeUnlockSituation(i, theme) >= 1 ? 1 : 0);
    r.exchanges += SaveData::GetReviveTimes(theme);
  }
  r.angelsLog10 = Digits(Log10(SaveData::GetPlayerAngelValue(t)));
  r.purchases = bot.purchases();
  return r;
}

// The order of the arguments must match the header's column names, as nothing else ties them
// together. Without rows the file holds just the header.
void WriteCsv(const std::filesystem::path& path, const std::vector<TimelineRow>& rows) {
  std::ofstream f(path);
  f << "minute,cash_digits,income_per_second_digits,levels,managers,upgrades,angel_digits,exchanges,purchases\n";
  char line[256];
  for (const TimelineRow& r : rows) {
    std::snprintf(line, sizeof line, "%.2f,%.3f,%.3f,%d,%d,%d,%.3f,%d,%d\n", r.minute, r.cashLog10, r.incomeLog10,
                  r.levels, r.managers, r.upgrades, r.angelsLog10, r.exchanges, r.purchases);
    f << line;
  }
}

bool WritePlot(const std::filesystem::path& png, const std::vector<TimelineRow>& rows,
               const std::vector<BotEvent>& events, const std::string& title, std::string& error) {
  std::ostringstream script;
  script << "set terminal pngcairo size 1400,800 font 'Sans,11'\n"
         << "set output " << Quoted(png.string()) << "\n"
         << "set title " << Quoted(title) << "\n"
         << "set xlabel 'hours of play'\nset ylabel 'digits of cash, income, angels; managers and upgrades owned'\n"
         << "set y2label 'levels of all businesses'\nset key top left opaque box\n"
         << "set ytics nomirror\nset y2tics\nset grid\nset datafile separator ','\n";
  // gnuplot identifies arrows by number, and a repeated number would replace the earlier arrow, so
  // the counter advances with each marked event.
  int arrow = 1;
  for (const BotEvent& e : events) {
    // These prefixes are looser than those in Summarise: "exchange available" also counts as an
    // exchange here and gets a red line with its label. "doubling exchange" begins differently and
    // is left out.
    const bool unlock = StartsWith(e.what, "unlock");
    const bool exchange = StartsWith(e.what, "exchange");
    const bool automation = StartsWith(e.what, "first automation");
    if (!unlock && !exchange && !automation) continue;
    const char* colour = exchange ? "#c0392b" : automation ? "#27ae60" : "#95a5a6";
    // "graph 0" to "graph 1" spans the full height of the plot whatever the y range is, while x is
    // in hours, as in the data: an event at second 5400 stands at 1.5.
    script << "set arrow " << arrow++ << " from " << e.second / 3600 << ", graph 0 to " << e.second / 3600
           << ", graph 1 nohead lc rgb '" << colour << "' dt " << (unlock ? 3 : 1) << "\n";
    // Unlocks get a thin dotted line without text, which keeps the labels of the rarer events
    // readable.
    if (!unlock)
      script << "set label " << Quoted(e.what) << " at " << e.second / 3600
             << ", graph 0.03 rotate left offset -0.8,0 tc rgb '" << colour << "' font ',10'\n";
  }
  // A named data block can be read by several curves of one plot command. Its columns are hours,
  // cash, income, levels, managers, upgrades and angels, numbered from 1, and the "using" pairs
  // below depend on that order.
  script << "$data << EOD\n";
  for (const TimelineRow& r : rows)
    script << r.minute / 60 << ',' << r.cashLog10 << ',' << r.incomeLog10 << ',' << r.levels << ',' << r.managers << ','
           << r.upgrades << ',' << r.angelsLog10 << '\n';
  script << "EOD\n"
         << "plot $data using 1:2 with lines lw 2 title 'cash (digits)', "
         << "$data using 1:3 with lines lw 2 title 'income per second (digits)', "
         << "$data using 1:7 with lines lw 2 title 'angels (digits)', "
         << "$data using 1:5 with steps lw 2 title 'managers', "
         << "$data using 1:6 with steps lw 2 title 'upgrades', "
         << "$data using 1:4 axes x1y2 with lines dt 2 title 'levels (right axis)'\n";
  return RunGnuplot(script.str(), error);
}

bool WriteComparisonPlot(const std::filesystem::path& png,
                         const std::vector<std::pair<std::string, std::vector<TimelineRow>>>& runs,
                         const std::string& title, std::string& error) {
  std::ostringstream script;
  script << "set terminal pngcairo size 1400,800 font 'Sans,11'\n"
         << "set output " << Quoted(png.string()) << "\n"
         << "set title " << Quoted(title) << "\n"
         << "set xlabel 'hours of play'\nset ylabel 'digits'\n"
         << "set key top left opaque box\nset grid\nset datafile separator ','\n";
  // Each run gets its own block, $run0, $run1 and so on, since runs may differ in length. The
  // blocks must all be defined before the plot command that names them.
  for (std::size_t k = 0; k < runs.size(); ++k) {
    script << "$run" << k << " << EOD\n";
    for (const TimelineRow& r : runs[k].second)
      script << r.minute / 60 << ',' << r.incomeLog10 << ',' << r.angelsLog10 << '\n';
    script << "EOD\n";
  }
  static const char* const kColours[] = {"#c0392b", "#2471a3", "#27ae60", "#7d3c98"};
  script << "plot ";
  for (std::size_t k = 0; k < runs.size(); ++k) {
    // Both curves of a run share a colour and differ by dash and width; a fifth run starts again
    // with the first colour.
    const char* colour = kColours[k % 4];
    script << (k ? ", " : "") << "$run" << k << " using 1:2 with lines lw 2 lc rgb '" << colour << "' title "
           << Quoted(runs[k].first + ": income per second") << ", $run" << k
           << " using 1:3 with lines lw 1 dt 2 lc rgb '" << colour << "' title "
           << Quoted(runs[k].first + ": angels held");
  }
  script << "\n";
  return RunGnuplot(script.str(), error);
}

PacingSummary Summarise(const PlayerBot& bot) {
  PacingSummary s;
  for (const BotEvent& e : bot.events()) {
    // "unlock " is 7 characters long, so the number starts at index 7: "unlock 12" gives business
    // 12. std::stoi throws if no number follows.
    if (StartsWith(e.what, "unlock ")) s.unlocks.emplace_back(std::stoi(e.what.substr(7)), e.second);
    // The fields start at -1, meaning not seen yet, so the first matching event sets the time and
    // later ones leave it alone.
    if (StartsWith(e.what, "first automation") && s.firstAutomation < 0) s.firstAutomation = e.second;
    if (e.what == "exchange available" && s.exchangeAvailable < 0) s.exchangeAvailable = e.second;
    if (StartsWith(e.what, "doubling exchange ")) s.worthTaking.push_back(e.second);
    // The availability notice shares the prefix but is no exchange; counting it would shift this
    // list against `paid` and `worthTaking`, which PrintSummary pairs by index.
    if (StartsWith(e.what, "exchange ") && e.what != "exchange available") {
      if (s.firstExchange < 0) s.firstExchange = e.second;
      s.exchanges.push_back(e.second);
    }
  }
  s.paid = bot.exchangesPaid();
  s.longestDrought = bot.longestDrought();
  s.longestDroughtStart = bot.longestDroughtStart();
  return s;
}

void PrintSummary(std::ostream& out, const PacingSummary& s, const PlayerBot& bot) {
  out << "played " << ClockText(bot.second()) << ", " << bot.purchases() << " purchases\n";
  for (const auto& [b, t] : s.unlocks) out << "  business " << b << " unlocked at " << ClockText(t) << '\n';
  out << "  first automation: " << (s.firstAutomation < 0 ? "never" : ClockText(s.firstAutomation)) << '\n';
  out << "  first exchange available: " << (s.exchangeAvailable < 0 ? "never" : ClockText(s.exchangeAvailable)) << '\n';
  out << "  first exchange: " << (s.firstExchange < 0 ? "never" : ClockText(s.firstExchange)) << '\n';
  for (std::size_t i = 0; i < s.exchanges.size(); ++i) {
    // Times are counted from the previous exchange, or from the start for the first. With
    // exchanges at 3600 and 5400 and the second worth taking at 5000, the line reads "exchange 2
    // after 30 min 00 s (worth taking after 23 min 20 s)".
    const double from = i == 0 ? 0 : s.exchanges[i - 1];
    if (i > 0)
      out << "  exchange " << i + 1 << " after " << ClockText(s.exchanges[i] - from);
    else
      out << "  exchange 1";
    // Either list may be shorter than the list of exchanges, so each is checked before it is
    // indexed and the part without an entry is left out.
    if (i < s.worthTaking.size()) out << " (worth taking after " << ClockText(s.worthTaking[i] - from) << ')';
    if (i < s.paid.size()) out << ": " << AngelsText(s.paid[i]);
    out << '\n';
  }
  int gifts = 0, managers = 0, upgrades = 0, ufos = 0, boxes = 0, buffs = 0;
  // Events with a fixed text are compared whole; those that carry a detail after the name are
  // matched by prefix, with the trailing space keeping the word complete.
  for (const BotEvent& e : bot.events()) {
    gifts += e.what == "gift" ? 1 : 0;
    ufos += e.what == "UFO" ? 1 : 0;
    boxes += e.what == "money box" ? 1 : 0;
    buffs += StartsWith(e.what, "gold buff ") ? 1 : 0;
    managers += StartsWith(e.what, "manager ") ? 1 : 0;
    upgrades += StartsWith(e.what, "upgrade ") || StartsWith(e.what, "angel upgrade ") ? 1 : 0;
  }
  out << "  managers hired: " << managers << ", upgrades bought: " << upgrades << ", sign-in gifts taken: " << gifts
      << '\n';
  out << "  UFOs tapped: " << ufos << ", money boxes opened: " << boxes << ", gold buffs bought: " << buffs << '\n';
  out << "  longest stretch with nothing affordable: " << ClockText(s.longestDrought) << " (from "
      << ClockText(s.longestDroughtStart) << ")\n";
}

}  // namespace app
