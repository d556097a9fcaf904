/*
 * Runs three simulated players side by side and measures them against the pacing goals. RunReport
 * starts this program again for each strategy; the child turns its bot into figures with FiguresOf
 * and writes them with WriteFigures, and the parent reads them back with ReadFigures once the
 * children have ended. The timelines come back as CSV for the comparison plot, while PacingTable
 * turns the three sets of figures into Markdown. Incomes are carried as powers of ten, so "ten
 * times more" is an addition of 1, and a negative time means that the event did not happen.
 */
#include "cli/PacingReport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

extern char** environ;

namespace app {

namespace {

// The window is in hours, the times below in seconds and the income goal in powers of ten.
// PacingTable spells these goals out in its text, so a number changed here needs its wording
// changed there.
constexpr double kWindowHours = 6;
constexpr double kActiveFirstWorthFrom = 2 * 3600.0, kActiveFirstWorthTo = 4 * 3600.0;
constexpr double kActiveIncomeGoal = 300;
constexpr double kGreedyFirstExchange = 8 * 3600.0;
constexpr double kIdleFirstExchange = 72 * 3600.0;

std::string HoursText(double seconds) {
  if (seconds < 0) return "never";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f h", seconds / 3600);
  return buf;
}

// Rounds for display while the goals are tested on the unrounded figure: 299.6 reads as 10^300 but
// does not meet a goal of 300.
std::string DigitsText(double digits) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "10^%.0f", digits);
  return buf;
}

const char* Met(bool met) { return met ? "yes" : "**no**"; }

// Reads "key=value" lines into a few numbers; unknown keys are passed over.
double Number(const std::string& text) {
  // Text that does not start with a number, or one too large for a double, becomes 0 instead of
  // ending the report.
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::vector<double> WindowBests(const std::vector<TimelineRow>& rows) {
  std::vector<double> best;
  for (const TimelineRow& r : rows) {
    // A row belongs to the window its minute ends in: the row at 6 h closes the first window.
    const double hour = r.minute / 60;
    // Minute 360 is hour 6: ceil(1) - 1 gives window 0, while minute 361 gives window 1. Hour 0 is
    // handled apart because 0 - 1 would wrap around in the unsigned index.
    const std::size_t w = hour <= 0 ? 0 : static_cast<std::size_t>(std::ceil(hour / kWindowHours)) - 1;
    // A window passed over without a row keeps the 0 it is filled with here.
    if (best.size() <= w) best.resize(w + 1, 0);
    best[w] = std::max(best[w], r.incomeLog10);
  }
  return best;
}

double IncomeAt(const std::vector<TimelineRow>& rows, double hour) {
  // Rows must be in time order, since the last one that qualifies wins. Without a row by that hour
  // the answer stays 0.
  double income = 0;
  for (const TimelineRow& r : rows)
    if (r.minute <= hour * 60 + 1e-6) income = r.incomeLog10;
  return income;
}

PacingFigures FiguresOf(const std::string& strategy, const PlayerBot& bot, const std::vector<TimelineRow>& rows) {
  PacingFigures f;
  f.strategy = strategy;
  f.hours = bot.second() / 3600;
  const PacingSummary s = Summarise(bot);
  // The -1 stands for "never"; HoursText prints it so and PacingTable counts it as a missed goal.
  f.firstWorth = s.worthTaking.empty() ? -1 : s.worthTaking.front();
  f.firstExchange = s.firstExchange;
  f.exchanges = static_cast<int>(s.paid.size());
  // Holding exactly as many angels as before counts as not gaining.
  for (const ExchangePaid& e : s.paid) f.exchangesNotGaining += e.heldAfterLog10 > e.heldBeforeLog10 ? 0 : 1;
  f.incomeEnd = rows.empty() ? 0 : rows.back().incomeLog10;
  f.incomeAt100 = IncomeAt(rows, 100);
  const std::vector<double> best = WindowBests(rows);
  // Only whole windows count.
  const auto whole = static_cast<std::size_t>(std::floor(f.hours / kWindowHours + 1e-9));
  // A run of 200 h has 33 whole windows, and the 2 h left over are dropped, as a short window
  // would have less time to grow. The first has nothing to be compared with, so 32 are judged.
  for (std::size_t w = 1; w < std::min(whole, best.size()); ++w) {
    ++f.windows;
    // Best incomes of 10^12 and then 10^12.8 fall short, as 12.8 is below 12 + 1.
    if (best[w] < best[w - 1] + 1) ++f.windowsShort;
  }
  return f;
}

// The keys written here must match those in ReadFigures, because this file is how a child process
// hands its result to the report.
void WriteFigures(const std::filesystem::path& path, const PacingFigures& f) {
  std::ofstream o(path);
  o << "strategy=" << f.strategy << "\nhours=" << f.hours << "\nfirst_worth=" << f.firstWorth
    << "\nfirst_exchange=" << f.firstExchange << "\nexchanges=" << f.exchanges
    << "\nexchanges_not_gaining=" << f.exchangesNotGaining << "\nincome_end=" << f.incomeEnd
    << "\nincome_at_100=" << f.incomeAt100 << "\nwindows=" << f.windows << "\nwindows_short=" << f.windowsShort << '\n';
}

// Fails if the file cannot be opened; a key that is absent leaves the field as the caller had it.
bool ReadFigures(const std::filesystem::path& path, PacingFigures& f) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == "strategy") f.strategy = value;
    if (key == "hours") f.hours = Number(value);
    if (key == "first_worth") f.firstWorth = Number(value);
    if (key == "first_exchange") f.firstExchange = Number(value);
    if (key == "exchanges") f.exchanges = static_cast<int>(Number(value));
    if (key == "exchanges_not_gaining") f.exchangesNotGaining = static_cast<int>(Number(value));
    if (key == "income_end") f.incomeEnd = Number(value);
    if (key == "income_at_100") f.incomeAt100 = Number(value);
    if (key == "windows") f.windows = static_cast<int>(Number(value));
    if (key == "windows_short") f.windowsShort = static_cast<int>(Number(value));
  }
  return true;
}

std::vector<TimelineRow> ReadCsv(const std::filesystem::path& path) {
  std::vector<TimelineRow> rows;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    TimelineRow r;
    // A line cut off or damaged converts fewer than nine fields and is dropped. The field order
    // has to stay that of the CSV's writer.
    if (std::sscanf(line.c_str(), "%lf,%lf,%lf,%d,%d,%d,%lf,%d,%d", &r.minute, &r.cashLog10, &r.incomeLog10, &r.levels,
                    &r.managers, &r.upgrades, &r.angelsLog10, &r.exchanges, &r.purchases) == 9)
      rows.push_back(r);
  }
  return rows;
}

std::string PacingTable(const PacingFigures& a, const PacingFigures& g, const PacingFigures& i) {
  std::ostringstream t;
  char buf[96];
  t << "| Player | Figure | Goal | Measured | Met |\n|---|---|---|---|---|\n";
  // A first worth of -1 lies below the lower bound, so "never" fails without a test of its own.
  const bool worthMet = a.firstWorth >= kActiveFirstWorthFrom && a.firstWorth <= kActiveFirstWorthTo;
  t << "| active | first exchange worth taking | 2–4 h | " << HoursText(a.firstWorth) << " | " << Met(worthMet)
    << " |\n";
  std::snprintf(buf, sizeof buf, "%d of %d", a.windows - a.windowsShort, a.windows);
  // A run too short to compare two windows has none short, hence the extra test that there was at
  // least one.
  t << "| active | 6-hour windows whose best income is ≥ 10× the window before's | all | " << buf << " | "
    << Met(a.windowsShort == 0 && a.windows > 0) << " |\n";
  std::snprintf(buf, sizeof buf, "income per second at %.0f h", a.hours);
  t << "| active | " << buf << " | ≥ 10^300 | " << DigitsText(a.incomeEnd) << " | "
    << Met(a.incomeEnd >= kActiveIncomeGoal) << " |\n";
  t << "| greedy | first exchange | ≤ 8 h | " << HoursText(g.firstExchange) << " | "
    << Met(g.firstExchange >= 0 && g.firstExchange <= kGreedyFirstExchange) << " |\n";
  // Half the digits is the square root of the income: if the active player has 10^180, the goal is
  // 10^90.
  std::snprintf(buf, sizeof buf, "≥ %.0f (half the active's %.0f)", a.incomeAt100 / 2, a.incomeAt100);
  const std::string goal = buf;
  std::snprintf(buf, sizeof buf, "%.0f", g.incomeAt100);
  t << "| greedy | digits of income at 100 h | " << goal << " | " << buf << " | "
    << Met(g.incomeAt100 >= a.incomeAt100 / 2) << " |\n";
  t << "| idle | first exchange | ≤ 72 h | " << HoursText(i.firstExchange) << " | "
    << Met(i.firstExchange >= 0 && i.firstExchange <= kIdleFirstExchange) << " |\n";
  for (const PacingFigures* f : {&a, &g, &i}) {
    std::snprintf(buf, sizeof buf, "%d of %d", f->exchanges - f->exchangesNotGaining, f->exchanges);
    // A player without an exchange shows "0 of 0" and passes.
    t << "| " << f->strategy << " | exchanges that leave more angels held | all | " << buf << " | "
      << Met(f->exchangesNotGaining == 0) << " |\n";
  }
  return t.str();
}

namespace {

// Runs this program's simulate for one strategy; its summary goes to `summary`. True on success.
bool RunChild(const std::vector<std::string>& args, const std::filesystem::path& summary) {
  // These pointers reach into the strings of `args`, which must stay unchanged until posix_spawn
  // has returned; the closing null marks the list's end.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, summary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // With its error stream off the terminal, the child draws no progress bar, and three bars cannot
  // mix.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // Names the running executable itself, so the "tycoon" in argv[0] need not be found on the PATH.
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  // A wait interrupted by a signal is tried again.
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int RunReport(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(cl.report, ec);
  if (ec) {
    err << "tycoon: cannot make " << cl.report.string() << ": " << ec.message() << '\n';
    return 1;
  }
  // The active player runs the long goal; the others half as long.
  const double activeHours = cl.hoursGiven ? cl.hours : 200;
  // By default greedy and idle end at hour 100, the hour at which active and greedy incomes are
  // compared.
  const struct {
    const char* name;
    double hours;
  } runs[] = {{"active", activeHours}, {"greedy", activeHours / 2}, {"idle", activeHours / 2}};
  // Every thread writes its own element and the array is read after the joins, so no lock is
  // needed.
  bool ok[3] = {false, false, false};
  std::vector<std::thread> threads;
  threads.reserve(3);
  for (int k = 0; k < 3; ++k) {
    // `k` is captured by value because the loop moves on while the thread runs.
    threads.emplace_back([&, k] {
      const std::string name = runs[k].name;
      char hours[32];
      std::snprintf(hours, sizeof hours, "%g", runs[k].hours);
      const std::filesystem::path base = cl.report / name;
      // No --report is passed on, otherwise the child would start a report of its own.
      std::vector<std::string> args{"tycoon",     "simulate",
                                    "--strategy", name,
                                    "--hours",    hours,
                                    "--seed",     std::to_string(cl.seed),
                                    "--map",      std::to_string(cl.map),
                                    "--csv",      base.string() + ".csv",
                                    "--figures",  base.string() + ".figures"};
      if (!cl.tables.empty()) args.insert(args.end(), {"--tables", cl.tables.string()});
      ok[k] = RunChild(args, base.string() + ".txt");
    });
  }
  for (std::thread& t : threads) t.join();
  PacingFigures figures[3];
  std::vector<std::pair<std::string, std::vector<TimelineRow>>> timelines;
  for (int k = 0; k < 3; ++k) {
    const std::filesystem::path base = cl.report / runs[k].name;
    // One failed run ends the report before the table or plot is written, since the goals compare
    // the players with one another.
    if (!ok[k] || !ReadFigures(base.string() + ".figures", figures[k])) {
      err << "tycoon: the " << runs[k].name << " run failed\n";
      return 1;
    }
    timelines.emplace_back(runs[k].name, ReadCsv(base.string() + ".csv"));
  }
  const std::string table = PacingTable(figures[0], figures[1], figures[2]);
  {
    std::ofstream md(cl.report / "pacing.md");
    md << table;
  }
  out << table;
  std::string error;
  const std::string title = std::string("Eras Tycoon, ") + (cl.map == 1 ? "ancient life" : "modern city") +
                            ": income per second of the three players";
  if (!WriteComparisonPlot(cl.report / "pacing.png", timelines, title, error)) {
    err << "tycoon: " << error << '\n';
    return 1;
  }
  out << "wrote " << (cl.report / "pacing.md").string() << " and " << (cl.report / "pacing.png").string() << '\n';
  return 0;
}

}  // namespace app
