/*
 * Holds the start-up and shut-down steps around a Game: picking language, store and fonts, filling
 * GameOptions, replaying clicks, and writing the save at the end. BaseOptions and ChooseStore each
 * fill part of the same GameOptions, which PressClicks needs again if it has to rebuild the game.
 * At quit Persist comes first, then FinishSave turns any remaining problem into a message and an
 * exit status.
 */
#include "host/launch/Setup.h"

#include <ostream>

#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace app {

std::string SystemLanguage(const CommandLine& cl) {
  if (cl.language)
    if (auto l = LanguageFromOption(*cl.language)) return *l;
  return LanguageFromEnvironment();
}

std::shared_ptr<platform::SqlitePreferenceStore> OpenSave(const std::filesystem::path& path, std::ostream& out) {
  auto store = std::make_shared<platform::SqlitePreferenceStore>(path);
  if (!store->startupMessage().empty()) out << store->startupMessage() << '\n';
  return store;
}

bool ChooseStore(const CommandLine& cl, GameOptions& o, std::shared_ptr<platform::SqlitePreferenceStore>& save,
                 std::ostream& out, std::ostream& err) {
  // With --save absent, `save` is left as it came in. Otherwise `save` and o.store share ownership
  // of one SQLite store, so the caller can still persist it after the game is gone.
  try {
    if (cl.save) save = OpenSave(*cl.save, out);
  } catch (const std::exception& e) {
    err << "tycoon: cannot open the save: " << e.what() << '\n';
    return false;
  }
  if (save)
    o.store = save;
  else
    o.store = std::make_shared<platform::MemoryPreferenceStore>();
  return true;
}

GameOptions BaseOptions(const CommandLine& cl) {
  GameOptions o;
  o.screenWidth = cl.size.width;
  o.screenHeight = cl.size.height;
  o.systemLanguage = SystemLanguage(cl);
  o.languageGiven = cl.language.has_value();
  return o;
}

// A null store means a run without a save file and does nothing. The order matters: the commit has
// to come first for the checkpoint and the backup to include the latest progress.
void Persist(platform::SqlitePreferenceStore* store) {
  if (!store) return;
  store->Save();
  store->Checkpoint();
  store->Backup();
}

int FinishSave(platform::SqlitePreferenceStore& store, std::ostream& err) {
  // One last try; what still cannot be written is lost, and the player must hear it.
  if (store.saveProblem() != platform::SaveProblem::none) store.Save();
  if (store.saveProblem() == platform::SaveProblem::none) return 0;
  // Stays as the reason for any problem the switch does not name.
  const char* why = "writing it failed";
  switch (store.saveProblem()) {
    case platform::SaveProblem::diskFull:
      why = "the disk is full";
      break;
    case platform::SaveProblem::readOnly:
      why = "the save file cannot be written";
      break;
    case platform::SaveProblem::locked:
      why = "another program holds the save";
      break;
    case platform::SaveProblem::removed:
      why = "its folder was removed and could not be made again";
      break;
    default:
      break;
  }
  err << "tycoon: the latest progress could not be saved to " << store.path().string() << " (" << why
      << "); the game was played since its last successful save.\n";
  return 3;
}

void PressClicks(std::unique_ptr<Game>& game, const GameOptions& o, const std::vector<std::string>& paths,
                 std::ostream& err) {
  constexpr double kSettle = 0.5;
  game->Advance(kSettle);
  for (const std::string& path : paths) {
    if (!game->Click(path)) {
      // The node is looked up only to explain the failed click; the null test must come first
      // because the second test dereferences it.
      const platform::Node* n = game->Find(path);
      err << "tycoon: warning: --click " << path << ": "
          << (!n                        ? "no such node"
              : !n->activeInHierarchy() ? "not shown"
                                        : "no button to press")
          << '\n';
    }
    // The old game is destroyed before its successor is built, so the two never work on the store
    // in `o` at once. The caller's own pointer is replaced, and raw pointers into the old game
    // become invalid.
    if (game->restartRequested()) {
      game.reset();
      game = std::make_unique<Game>(o);
    }
    game->Advance(kSettle);
  }
}

void NoteDamagedSave(const platform::SqlitePreferenceStore& store, GameOptions& o) {
  if (store.damagedKeptAs().empty()) return;
  o.damagedSaveKeptAs = store.damagedKeptAs().string();
  o.restoredFromBackup = store.restoredFromBackup();
}

std::unique_ptr<Fonts> LoadFonts(std::ostream& err) {
  std::unique_ptr<Fonts> fonts;
  // Only FontError becomes a null result; other exceptions pass to the caller.
  try {
    fonts = std::make_unique<Fonts>();
  } catch (const FontError& e) {
    err << "tycoon: " << e.what() << '\n';
    return nullptr;
  }
  if (!fonts->warning().empty()) err << "tycoon: " << fonts->warning() << '\n';
  return fonts;
}

}  // namespace app
