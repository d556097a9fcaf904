/*
 * Turns the argument list and the environment into plain values: a filled CommandLine, a
 * system-language name and a default save path. ParseCommandLine takes the mode from the first
 * argument, then walks the rest with one shared index, accepting an option only in the modes it
 * belongs to, and checks combinations last. Bad arguments are reported by throwing
 * std::invalid_argument, while ParseSize and LanguageFromOption return nullopt and leave the
 * wording to their caller. The language and path functions read the environment afresh at each
 * call and keep no state.
 */
#include "host/launch/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace app {

namespace {

// The whole text must be consumed, so "5s" is refused although stod would read the 5. The range
// test also turns away "nan", which fails both comparisons, and "inf". Exceptions from stod are
// swallowed so that every failure ends in the one message below, which names the option.
double ParseSeconds(const std::string& option, const std::string& text) {
  try {
    std::size_t used = 0;
    const double v = std::stod(text, &used);
    if (used == text.size() && v >= 0 && v <= 1e7) return v;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument(option + " wants a number of seconds, not \"" + text + "\"");
}

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". An empty key is refused,
// while an empty value passes as text but not as an integer.
Preset ParsePreset(const std::string& option, const std::string& text, bool isInt) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0)
    throw std::invalid_argument(option + " wants KEY=VALUE, not \"" + text + "\"");
  Preset p{text.substr(0, eq), text.substr(eq + 1), isInt};
  if (isInt) {
    // The number is parsed only to check it; the preset keeps the text and isInt tells how to
    // store it. Trailing characters, a leading '+' and values beyond int all fail here.
    int v = 0;
    const char* end = p.value.data() + p.value.size();
    auto [ptr, ec] = std::from_chars(p.value.data(), end, v);
    if (ec != std::errc() || ptr != end)
      throw std::invalid_argument(option + " wants an integer value in \"" + text + "\"");
  }
  return p;
}

}  // namespace

// "540x960" is cut at the first x into 540 and 960. A second x, as in "540x960x2", stays in the
// height part and makes it fail. Both sides must lie between 16 and 16384, limits included.
std::optional<Size> ParseSize(std::string_view text) {
  const auto x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  Size s;
  // from_chars works on a pointer range, so the pieces of the view need no terminating null.
  // Comparing ptr with the end refuses leftovers such as "960px".
  auto parse = [](std::string_view part, int& out) {
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, out);
    return ec == std::errc() && ptr == end && !part.empty();
  };
  if (!parse(text.substr(0, x), s.width) || !parse(text.substr(x + 1), s.height)) return std::nullopt;
  if (s.width < 16 || s.height < 16 || s.width > 16384 || s.height > 16384) return std::nullopt;
  return s;
}

std::optional<std::string> LanguageFromOption(std::string_view option) {
  if (option == "zh") return "ChineseSimplified";
  if (option == "en") return "English";
  return std::nullopt;
}

// "zh_TW.UTF-8" is cut to "zh_TW", then split into "zh" and "TW", giving ChineseTraditional. A
// bare "zh" or another territory gives plain "Chinese", and another language, "C" included, gives
// English. The comparisons are case-sensitive.
std::string LanguageFromLocale(std::string_view locale) {
  // "zh_CN.UTF-8@variant": only language and territory matter.
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::string_view lang = locale.substr(0, locale.find_first_of("_-"));
  if (lang != "zh") return "English";
  // The size test is true only when a separator was found. Without it, a bare "zh" would ask
  // substr for a start beyond the end, which throws std::out_of_range.
  const std::string_view territory = lang.size() < locale.size() ? locale.substr(lang.size() + 1) : std::string_view{};
  if (territory == "CN" || territory == "SG") return "ChineseSimplified";
  if (territory == "TW" || territory == "HK") return "ChineseTraditional";
  return "Chinese";
}

// The first non-empty setting decides alone: with LANGUAGE "fr:zh_CN" the result is English,
// because later entries are not tried when the first is a language without its own name here.
std::string LanguageFromEnvironment() {
  // LANGUAGE is a priority list ("zh_CN:en"); its first entry is the player's first choice.
  if (const char* list = std::getenv("LANGUAGE")) {
    std::string_view entries(list);
    while (!entries.empty()) {
      const std::string_view first = entries.substr(0, entries.find(':'));
      if (!first.empty()) return LanguageFromLocale(first);
      // Reached only when the entry is empty, so this steps over a single colon: "::en" takes two
      // rounds to get to "en". A list of nothing but colons runs out and falls through to the
      // variables below.
      entries.remove_prefix(std::min(entries.size(), first.size() + 1));
    }
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable set to the empty string counts as unset, so an empty LC_ALL does not hide LANG.
    if (v && *v) return LanguageFromLocale(v);
  }
  return "English";
}

// Empty variables count as unset here too. Only the path is built; no folder is created or
// checked.
std::filesystem::path DefaultSavePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "tycoon" / "save.db";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
  return base / ".local" / "share" / "tycoon" / "save.db";
}

// Nothing ties this text to the parser, so an option added there needs its line here written by
// hand.
std::string Usage() {
  return "usage:\n"
         "  tycoon [--size WxH] [--save PATH] [--language zh|en]\n"
         "  tycoon screenshot OUT.png [--size WxH] [--after SECONDS] [--click PATH]... [--theme 0|1] [--save PATH]\n"
         "                    [--language zh|en] [--set KEY=TEXT]... [--set-int KEY=N]... [--list]\n"
         "  tycoon screenshot --list [--click PATH]...   print the clickable paths of the screen shown\n"
         "  tycoon headless [--seconds N] [--realtime] [--click PATH]... [--save PATH] [--language zh|en]\n"
         "  tycoon simulate [--hours H] [--strategy greedy|idle|active] [--seed N] [--save PATH] [--csv OUT.csv]\n"
         "                  [--plot OUT.png] [--map 0|1] [--figures OUT.txt] [--tables DIR]   a player bot plays the\n"
         "                  real game as fast as it can; --tables reads resources (Scripts/Data/...) from DIR first\n"
         "  tycoon simulate --report DIR [--hours H] [--map 0|1] [--seed N]   the three strategies side by side:\n"
         "                  their CSVs, one plot and a table of the pacing figures against the goals\n"
         "  tycoon save export [--save PATH]   the save as one code on standard output\n"
         "  tycoon save import [--save PATH]   replace the save by a code from standard input (the old one is kept)\n"
         "  tycoon icon OUT.png [--size N]     the game's icon, N pixels square\n"
         "  tycoon --version\n"
         "\n"
         "--click PATH presses the button of a node, by its path from the root, after the game has settled;\n"
         "clicks run in order. Main controls:\n"
         "  main/list/0/business/0/tap         run one cycle of business 0 (0-9 modern city, 10-19 ancient life)\n"
         "  main/list/0/business/0/levelUp     buy levels in the current mode\n"
         "  main/list/0/business/1/unlock      unlock business 1\n"
         "  main/boostBar/lvUpType             switch the level-up mode (x1, x10, x100, Max)\n"
         "  main/bottom/menu                   open the menu (main/menu/card/... for its entries)\n"
         "  main/menu/card/settings            the settings screen (settings/language, notation, music, effects,\n"
         "                                     stats, export, import)\n"
         "  main/bottom/manager, main/bottom/upgrade, main/bottom/angel, main/bottom/theme, main/bottom/task\n"
         "Without a display, --list shows every path that answers a click on the screen shown.\n"
         "The language follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, unless --language is given.\n";
}

// Expects the arguments without the program name, since the first element is tested as the mode
// word. With no mode word the command stays Window. A repeated option overwrites its earlier
// value, except --click, --set and --set-int, which collect in the order given.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::size_t i = 0;
  if (i < args.size()) {
    if (args[i] == "screenshot") {
      cl.command = Command::Screenshot;
      ++i;
      // The output file counts only directly after the mode word. It may be absent, as in
      // "screenshot --list"; whether that is allowed is decided after the loop.
      if (i < args.size() && !args[i].starts_with("--")) cl.output = args[i++];
    } else if (args[i] == "headless") {
      cl.command = Command::Headless;
      ++i;
    } else if (args[i] == "simulate") {
      cl.command = Command::Simulate;
      ++i;
    } else if (args[i] == "--help" || args[i] == "-h" || args[i] == "help") {
      cl.command = Command::Help;
      return cl;
    }
  }
  // Moves the shared index onto the value, so the loop's own increment then lands on the next
  // option. The next argument is taken whatever it looks like: "--save --list" names a file
  // "--list".
  auto value = [&](const std::string& option) -> const std::string& {
    if (i + 1 >= args.size()) throw std::invalid_argument(option + " wants a value");
    return args[++i];
  };
  const bool shot = cl.command == Command::Screenshot;
  for (; i < args.size(); ++i) {
    // A reference to the element, not to the position, so the name stays right in messages after
    // value() has moved the index.
    const std::string& a = args[i];
    // Each branch tests name and mode together, so an option of another mode drops through to the
    // "unknown argument" error at the end.
    if (a == "--size" && cl.command != Command::Headless) {
      const std::string& v = value(a);
      const auto s = ParseSize(v);
      if (!s) throw std::invalid_argument("--size wants WIDTHxHEIGHT, e.g. 540x960, not \"" + v + "\"");
      cl.size = *s;
      // Lets a host tell an explicit 540x960 from the identical default.
      cl.sizeGiven = true;
    } else if (a == "--save") {
      cl.save = value(a);
    } else if (a == "--language") {
      const std::string& v = value(a);
      if (!LanguageFromOption(v)) throw std::invalid_argument("--language wants zh or en, not \"" + v + "\"");
      // Keeps the short code; SystemLanguage turns it into the system-language name later.
      cl.language = v;
    } else if (a == "--after" && shot) {
      cl.after = ParseSeconds(a, value(a));
    } else if (a == "--theme" && shot) {
      const std::string& v = value(a);
      if (v != "0" && v != "1") throw std::invalid_argument("--theme wants 0 (modern city) or 1 (ancient life)");
      cl.theme = v[0] - '0';
    } else if (a == "--click" && (shot || cl.command == Command::Headless)) {
      cl.clicks.push_back(value(a));
    } else if (a == "--list" && shot) {
      cl.listClickable = true;
    } else if ((a == "--set" || a == "--set-int") && shot) {
      cl.presets.push_back(ParsePreset(a, value(a), a == "--set-int"));
    } else if (a == "--seconds" && cl.command == Command::Headless) {
      cl.seconds = ParseSeconds(a, value(a));
    } else if (a == "--hours" && cl.command == Command::Simulate) {
      cl.hours = ParseSeconds(a, value(a));
      cl.hoursGiven = true;
    } else if (a == "--strategy" && cl.command == Command::Simulate) {
      const std::string& v = value(a);
      if (v != "active" && v != "greedy" && v != "idle")
        throw std::invalid_argument("--strategy wants active, greedy or idle, not \"" + v + "\"");
      cl.strategy = v;
    } else if (a == "--seed" && cl.command == Command::Simulate) {
      const std::string& v = value(a);
      // Parsing into an unsigned makes from_chars refuse "-1" instead of wrapping it to a huge
      // seed.
      unsigned n = 0;
      const char* end = v.data() + v.size();
      auto [ptr, ec] = std::from_chars(v.data(), end, n);
      if (ec != std::errc() || ptr != end || v.empty()) throw std::invalid_argument("--seed wants a whole number");
      cl.seed = n;
    } else if (a == "--map" && cl.command == Command::Simulate) {
      const std::string& v = value(a);
      if (v != "0" && v != "1") throw std::invalid_argument("--map wants 0 (modern city) or 1 (ancient life)");
      cl.map = v[0] - '0';
    } else if (a == "--csv" && cl.command == Command::Simulate) {
      cl.csv = value(a);
    } else if (a == "--plot" && cl.command == Command::Simulate) {
      cl.plot = value(a);
    } else if (a == "--report" && cl.command == Command::Simulate) {
      cl.report = value(a);
    } else if (a == "--figures" && cl.command == Command::Simulate) {
      cl.figures = value(a);
    } else if (a == "--tables" && cl.command == Command::Simulate) {
      cl.tables = value(a);
    } else if (a == "--realtime" && cl.command == Command::Headless) {
      cl.realtime = true;
    } else if (a == "--help" || a == "-h") {
      // Returns at once, so later arguments go unchecked, but a mistake before --help has already
      // thrown.
      cl.command = Command::Help;
      return cl;
    } else {
      throw std::invalid_argument("unknown argument \"" + a + "\"");
    }
  }
  // These checks wait for the end of the loop because options may come in any order, so --list or
  // --save can follow what it affects.
  if (shot && cl.output.empty() && !cl.listClickable) throw std::invalid_argument("screenshot wants an output file");
  if (shot && cl.save && !cl.presets.empty())
    throw std::invalid_argument("--set works on a fresh store, not with --save");
  return cl;
}

}  // namespace app
