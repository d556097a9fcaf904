#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

enum class Command { Window, Screenshot, Headless, Simulate, Help };

struct Size {
  int width = 0;
  int height = 0;
};

// A value written into a fresh memory store before the game starts (screenshots of set-up
// situations); ints go in as ints, everything else as text.
struct Preset {
  std::string key;
  std::string value;
  bool isInt = false;
};

struct CommandLine {
  Command command = Command::Window;
  Size size{540, 960};
  bool sizeGiven = false;
  std::optional<std::filesystem::path> save;
  std::optional<std::string> language;  // "zh" or "en"
  std::filesystem::path output;         // screenshot PNG
  double after = 0;                     // screenshot: seconds played before the picture
  double seconds = 10;                  // headless: seconds played
  bool realtime = false;                // headless: play at the wall clock's pace
  std::vector<std::string> clicks;      // screenshot, headless: node paths clicked in order
  int theme = -1;                       // screenshot: the map shown (-1: where the game starts)
  std::vector<Preset> presets;
  bool listClickable = false;  // screenshot: print the paths that answer a click
  double hours = 10;           // simulate: hours of play
  bool hoursGiven = false;
  std::string strategy = "active";  // simulate: active, greedy or idle
  unsigned seed = 1;                // simulate: the game's random seed
  std::filesystem::path csv;        // simulate: timeline, one row per minute
  std::filesystem::path plot;       // simulate: PNG of the main curves
  int map = 0;                      // simulate: the map played (0 modern city, 1 ancient life)
  std::filesystem::path report;     // simulate: the balance report's directory (all three strategies)
  std::filesystem::path figures;    // simulate: the pacing figures, one "key=value" a line
  std::filesystem::path tables;     // simulate: a resource directory read before the built-in tables
};

// Throws std::invalid_argument with a message fit for the terminal.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

std::optional<Size> ParseSize(std::string_view text);

// "zh"/"en" → the system-language name the game reads; anything else → nullopt.
std::optional<std::string> LanguageFromOption(std::string_view option);
// Maps a POSIX locale name (LANG, LC_ALL, LC_MESSAGES) to a system-language name.
std::string LanguageFromLocale(std::string_view locale);
// The system language from the environment: the first entry of LANGUAGE, then LC_ALL,
// LC_MESSAGES and LANG, the order GNU programs read them in.
std::string LanguageFromEnvironment();

// $XDG_DATA_HOME/tycoon/save.db, else ~/.local/share/tycoon/save.db (relative when HOME is unset).
std::filesystem::path DefaultSavePath();

}  // namespace app
