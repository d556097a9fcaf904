#include "cli/SimulateCommand.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <variant>

#include "bridge/VexPlatform.h"
#include "cli/PacingReport.h"
#include "host/launch/Setup.h"
#include "platform/Audio.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SystemClock.h"
#include "platform/TextResources.h"
#include "scene/Game.h"
#include "sim/BotSources.h"
#include "sim/PlayerBot.h"
#include "sim/SimulationReport.h"

namespace app {

namespace {

Strategy StrategyOf(const std::string& name) {
  if (name == "greedy") return Strategy::Greedy;
  if (name == "idle") return Strategy::Idle;
  return Strategy::Active;
}

void DrawProgress(double done, double total, double elapsed) {
  constexpr int kWidth = 40;
  const int filled = total > 0 ? static_cast<int>(kWidth * done / total) : kWidth;
  std::fprintf(stderr, "\r[%.*s%*s] %5.1f%%  %s played in %.1f s", filled, "########################################",
               kWidth - filled, "", total > 0 ? 100 * done / total : 100.0, ClockText(done).c_str(), elapsed);
  std::fflush(stderr);
}

std::shared_ptr<platform::MemoryPreferenceStore> CopyInMemory(const platform::PreferenceStore& from) {
  auto copy = std::make_shared<platform::MemoryPreferenceStore>();
  std::string keptAs;
  if (const platform::PreferenceMap* values = from.AllValues()) copy->ReplaceAll(*values, keptAs);
  return copy;
}

// Every value the run holds, into the save; a store never drops a key, so nothing is to remove.
void WriteBack(const platform::PreferenceStore& played, platform::PreferenceStore& save) {
  const platform::PreferenceMap* values = played.AllValues();
  if (!values) return;
  for (const auto& [key, value] : *values) {
    if (const auto* i = std::get_if<int32_t>(&value))
      save.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
      save.SetFloat(key, *f);
    else
      save.SetString(key, std::get<std::string>(value));
  }
}

}  // namespace

int RunSimulate(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  if (!cl.report.empty()) return RunReport(cl, out, err);
  GameOptions o = BaseOptions(cl);
  o.randomSeed = cl.seed;
  o.resourceDir = cl.tables;
  o.audio = std::make_shared<platform::SilentAudioPlayer>();
  std::shared_ptr<platform::SqlitePreferenceStore> save;
  if (!ChooseStore(cl, o, save, out, err)) return 1;
  // The bot plays on a copy in memory: it commits after every credit and purchase as a player
  // does, and a simulated day of commits to the file would cost more than the play. The file
  // gets what the run left, once, at its end.
  std::shared_ptr<platform::MemoryPreferenceStore> played;
  if (save) {
    played = CopyInMemory(*save);
    o.store = played;
  }
  const double total = cl.hours * 3600;
  // A save is left as a player would leave it: the run ends at the wall clock's now, so no
  // moment it stores lies in the future, and the tutorial is done.
  auto clock = std::make_shared<platform::ManualClock>(
      save ? platform::AddSeconds(platform::SystemClock().Now(), -static_cast<int64_t>(std::ceil(total)))
           : kPictureDate);
  o.clock = clock;
  MarkTutorialDone(*o.store);
  // Its videos answer at once but keep the window's limits, so its figures are a player's.
  o.videoLimits = true;
  const bool terminal = isatty(STDERR_FILENO) == 1;
  // The bot watches many videos; the host bridge's developer lines would drown the summary.
  VexPlatform::SetLogSink([](std::string_view) {});
  struct SinkReset {
    ~SinkReset() { VexPlatform::SetLogSink({}); }
  } sinkReset;
  try {
    Game game(o);
    PlayerBot bot(game, *clock, StrategyOf(cl.strategy));
    if (cl.map != 0 && !MoveToMap(game, cl.map)) {
      err << "tycoon: cannot move to map " << cl.map << '\n';
      return 1;
    }
    std::vector<TimelineRow> rows{SampleTimeline(0, bot)};
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    double lastDrawn = -1;
    while (bot.second() < total) {
      bot.Play(std::min(60.0, total - bot.second()));
      rows.push_back(SampleTimeline(bot.second(), bot));
      if (terminal && elapsed() - lastDrawn > 0.1) {
        DrawProgress(bot.second(), total, elapsed());
        lastDrawn = elapsed();
      }
    }
    if (terminal) {
      DrawProgress(total, total, elapsed());
      std::fputc('\n', stderr);
    }
    PrintSummary(out, Summarise(bot), bot);
    out << "simulated " << ClockText(total) << " in " << elapsed() << " s\n";
    if (!cl.figures.empty()) WriteFigures(cl.figures, FiguresOf(cl.strategy, bot, rows));
    if (!cl.csv.empty()) {
      WriteCsv(cl.csv, rows);
      out << "wrote " << cl.csv.string() << '\n';
    }
    if (!cl.plot.empty()) {
      std::string error;
      const std::string title = "Eras Tycoon, " + cl.strategy + " player, " + ClockText(total);
      if (!WritePlot(cl.plot, rows, bot.events(), title, error)) {
        err << "tycoon: " << error << '\n';
        return 1;
      }
      out << "wrote " << cl.plot.string() << '\n';
    }
    if (save) {
      game.Quit();
      WriteBack(*played, *save);
      Persist(save.get());
    }
  } catch (const platform::ResourceError& e) {
    err << "tycoon: broken game data: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace app
