#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "host/launch/CommandLine.h"
#include "host/render/Fonts.h"
#include "platform/SqlitePreferenceStore.h"
#include "scene/GameOptions.h"

class Game;

namespace app {

// The fixed date a fresh screenshot or headless run plays on, so pictures repeat exactly.
inline constexpr platform::LocalDateTime kPictureDate{2026, 3, 1, 12, 0, 0};

// The system-language name for the game: --language when given, else the locale.
std::string SystemLanguage(const CommandLine& cl);

// Opens the SQLite save at `path`, printing its start-up message (a damaged file moved
// aside) to `out`. Throws platform::StoreError.
std::shared_ptr<platform::SqlitePreferenceStore> OpenSave(const std::filesystem::path& path, std::ostream& out);

// The store of a headless run: the SQLite save of --save (kept in `save`) or a fresh memory
// store. False, after saying why on `err`, when the save cannot be opened.
bool ChooseStore(const CommandLine& cl, GameOptions& o, std::shared_ptr<platform::SqlitePreferenceStore>& save,
                 std::ostream& out, std::ostream& err);

// Everything but store, clock and audio, which each host picks.
GameOptions BaseOptions(const CommandLine& cl);

// The fonts, or null after printing why they cannot be had (and any warning about them).
// Needs SDL_ttf started.
std::unique_ptr<Fonts> LoadFonts(std::ostream& err);

// Makes the save durable: commit, fold the WAL into the file, and take the last good copy.
void Persist(platform::SqlitePreferenceStore* store);

// At quit, after Persist: 0 when the save is whole; else one more try, and when that fails too a
// message naming the file and why, and the exit status 3.
int FinishSave(platform::SqlitePreferenceStore& store, std::ostream& err);

// Lets the game settle, then presses each --click path in order, letting it settle after each;
// a path that answers nothing is named on `err` with the reason, and the rest go on. A click
// that replaced the save (an import) starts the game again on it, from options `o`.
void PressClicks(std::unique_ptr<Game>& game, const GameOptions& o, const std::vector<std::string>& paths,
                 std::ostream& err);

// Hands the damaged-save finding of the start-up to the game, which shows it.
void NoteDamagedSave(const platform::SqlitePreferenceStore& store, GameOptions& o);

}  // namespace app
