/*
 * Plays the game with no window. The preference store is either the opened save or one held in
 * memory, and it goes with a manual clock into a Game, which is advanced in small steps;
 * afterwards the visible counters and two money entries are printed. A save that cannot be opened
 * or game data that cannot be read becomes a message on err and the result 1, and a finished run
 * gives 0.
 */
#include "app/HeadlessCommand.h"

#include <algorithm>
#include <ostream>

#include "app/Setup.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SystemClock.h"
#include "platform/TextResources.h"
#include "scene/Game.h"

namespace app {

namespace {

// An inactive node ends the walk for its whole subtree, so labels on hidden panels are not
// printed.
void PrintLabels(const platform::Node& n, std::ostream& out) {
  if (!n.activeInHierarchy()) return;
  if (n.label() && !n.label()->text.empty()) out << n.Path() << " = " << n.label()->text << '\n';
  for (const auto& c : n.children()) PrintLabels(*c, out);
}

}  // namespace

int RunHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  std::shared_ptr<platform::SqlitePreferenceStore> save;
  GameOptions o = BaseOptions(cl);
  try {
    if (cl.save) save = OpenSave(*cl.save, out);
  } catch (const std::exception& e) {
    err << "tycoon: cannot open the save: " << e.what() << '\n';
    return 1;
  }
  if (save)
    o.store = save;
  else
    o.store = std::make_shared<platform::MemoryPreferenceStore>();
  // Game time and the clock move together, from now for a real save.
  o.clock = std::make_shared<platform::ManualClock>(save ? platform::SystemClock().Now() : kPictureDate);
  try {
    Game game(o);
    // No step is longer than one second: 2.5 seconds are played as 1, 1 and 0.5, and zero or a
    // negative time plays nothing.
    for (double left = cl.seconds; left > 0; left -= 1) game.Advance(std::min(left, 1.0));
    out << "played " << cl.seconds << " s\n";
    // The counters: the top bar ("main/top", or one per map, "main/top0"…) and the shared strip.
    if (const platform::Node* main = game.Find("main")) {
      for (const auto& c : main->children())
        if (c->name().starts_with("top") || c->name() == "counters") PrintLabels(*c, out);
    }
    for (const char* key : {"PlayerMoney0", "PlayerMoney1"})
      out << "store " << key << " = " << o.store->GetString(key, "0") << '\n';
    // Quit comes first so that anything it still stores is included in what Persist writes. A
    // ResourceError thrown above skips both.
    if (save) {
      game.Quit();
      Persist(save.get());
    }
  } catch (const platform::ResourceError& e) {
    err << "tycoon: broken game data: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace app
