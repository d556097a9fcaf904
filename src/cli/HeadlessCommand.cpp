#include "cli/HeadlessCommand.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <thread>

#include "host/launch/Setup.h"
#include "host/window/FrameStepper.h"
#include "platform/ManualClock.h"
#include "platform/SystemClock.h"
#include "platform/TextResources.h"
#include "scene/Game.h"

namespace app {

namespace {

void PrintLabels(const platform::Node& n, std::ostream& out) {
  if (!n.activeInHierarchy()) return;
  if (n.label() && !n.label()->text.empty()) out << n.Path() << " = " << n.label()->text << '\n';
  for (const auto& c : n.children()) PrintLabels(*c, out);
}

void PlayInRealTime(Game& game, double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto last = start;
  FrameStepper stepper;
  while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    const auto now = Clock::now();
    stepper.Step(game, std::chrono::duration<double>(now - last).count());
    last = now;
  }
}

}  // namespace

int RunHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  std::shared_ptr<platform::SqlitePreferenceStore> save;
  GameOptions o = BaseOptions(cl);
  if (!ChooseStore(cl, o, save, out, err)) return 1;
  // Fast play moves a manual clock along with game time, from now for a real save; real-time
  // play keeps the wall clock, as the window does.
  if (cl.realtime)
    o.clock = std::make_shared<platform::SystemClock>();
  else
    o.clock = std::make_shared<platform::ManualClock>(save ? platform::SystemClock().Now() : kPictureDate);
  try {
    auto started = std::make_unique<Game>(o);
    if (!cl.clicks.empty()) PressClicks(started, o, cl.clicks, err);
    Game& game = *started;
    if (cl.realtime)
      PlayInRealTime(game, cl.seconds);
    else
      for (double left = cl.seconds; left > 0; left -= 1) game.Advance(std::min(left, 1.0));
    out << "played " << cl.seconds << " s\n";
    // An offer of offline earnings shows at start.
    if (const platform::Node* offline = game.Find("offline")) PrintLabels(*offline, out);
    // The counters: the top bar ("main/top", or one per map, "main/top0"…) and the shared strip.
    if (const platform::Node* main = game.Find("main")) {
      for (const auto& c : main->children())
        if (c->name().starts_with("top") || c->name() == "counters") PrintLabels(*c, out);
    }
    for (const char* key : {"PlayerMoney0", "PlayerMoney1"})
      out << "store " << key << " = " << o.store->GetString(key, "0") << '\n';
    if (save) {
      game.Quit();
      Persist(save.get());
      if (const int saved = FinishSave(*save, err); saved != 0) return saved;
    }
  } catch (const platform::ResourceError& e) {
    err << "tycoon: broken game data: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace app
