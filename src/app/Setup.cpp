/*
 * Start-up and saving steps that do not depend on how the game is shown: choosing the language,
 * opening the save, filling in the basic options, loading fonts and writing the save out. Problems
 * with fonts are reported on err, while an exception from opening the save is left to the caller.
 */
#include "app/Setup.h"

#include <ostream>

namespace app {

std::string SystemLanguage(const CommandLine& cl) {
  // An option that is not recognised is ignored, and the environment decides as if none had been
  // given.
  if (cl.language)
    if (auto l = LanguageFromOption(*cl.language)) return *l;
  return LanguageFromEnvironment();
}

std::shared_ptr<platform::SqlitePreferenceStore> OpenSave(const std::filesystem::path& path, std::ostream& out) {
  auto store = std::make_shared<platform::SqlitePreferenceStore>(path);
  if (!store->startupMessage().empty()) out << store->startupMessage() << '\n';
  return store;
}

GameOptions BaseOptions(const CommandLine& cl) {
  GameOptions o;
  o.screenWidth = cl.size.width;
  o.screenHeight = cl.size.height;
  o.systemLanguage = SystemLanguage(cl);
  return o;
}

void Persist(platform::SqlitePreferenceStore* store) {
  // Null is accepted, so callers playing without a save need no test of their own.
  if (!store) return;
  store->Save();
  store->Checkpoint();
}

std::unique_ptr<Fonts> LoadFonts(std::ostream& err) {
  std::unique_ptr<Fonts> fonts;
  try {
    fonts = std::make_unique<Fonts>();
  } catch (const FontError& e) {
    err << "tycoon: " << e.what() << '\n';
    // Null means there are no fonts at all; a mere warning still returns usable ones.
    return nullptr;
  }
  if (!fonts->warning().empty()) err << "tycoon: " << fonts->warning() << '\n';
  return fonts;
}

}  // namespace app
