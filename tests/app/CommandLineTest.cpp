/*
 * Pins down how the program reads its arguments and environment. The parsing tests pass argument
 * lists to ParseCommandLine and check the resulting fields, or expect std::invalid_argument for a
 * bad list. The language tests start with the pure mapping from a locale name and go on to the
 * choice between environment variables. Those that change the environment do so through EnvScope,
 * which restores it at the end of the scope, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "host/launch/CommandLine.h"

namespace {

// With no command word the result is the window command, and the 540 by 960 size applies when
// --size is absent. Repeated --click options must keep their order, since the list is compared
// element by element.
TEST(CommandLine, ParsesEachCommand) {
  const app::CommandLine w = app::ParseCommandLine({"--size", "720x1280", "--save", "/tmp/x.db", "--language", "en"});
  EXPECT_EQ(w.command, app::Command::Window);
  EXPECT_EQ(w.size.width, 720);
  EXPECT_EQ(w.size.height, 1280);
  EXPECT_EQ(w.save->string(), "/tmp/x.db");
  EXPECT_EQ(*w.language, "en");

  const app::CommandLine d = app::ParseCommandLine({});
  EXPECT_EQ(d.size.width, 540);
  EXPECT_EQ(d.size.height, 960);
  EXPECT_FALSE(d.save);

  const app::CommandLine s = app::ParseCommandLine(
      {"screenshot", "out.png", "--after", "2.5", "--click", "a/b", "--click", "c", "--set-int", "Dia=50"});
  EXPECT_EQ(s.command, app::Command::Screenshot);
  EXPECT_EQ(s.output, "out.png");
  EXPECT_DOUBLE_EQ(s.after, 2.5);
  EXPECT_EQ(s.clicks, (std::vector<std::string>{"a/b", "c"}));
  ASSERT_EQ(s.presets.size(), 1u);
  EXPECT_EQ(s.presets[0].key, "Dia");
  EXPECT_TRUE(s.presets[0].isInt);

  const app::CommandLine h = app::ParseCommandLine({"headless", "--seconds", "30", "--click", "a/b", "--click", "c"});
  EXPECT_EQ(h.command, app::Command::Headless);
  EXPECT_DOUBLE_EQ(h.seconds, 30);
  EXPECT_EQ(h.clicks, (std::vector<std::string>{"a/b", "c"}));
}

// The cases cover malformed values, missing values, unknown options, options given to the wrong
// command and combinations that exclude each other, such as --save with --set. Each must throw
// rather than fall back to a default.
TEST(CommandLine, RejectsBadArguments) {
  const std::vector<std::vector<std::string>> bad = {
      {"--size", "540"},
      {"--size", "0x960"},
      {"--size", "axb"},
      {"--language", "fr"},
      {"--save"},
      {"--bogus"},
      {"screenshot"},
      {"screenshot", "--after", "1"},
      {"screenshot", "o.png", "--after", "-1"},
      {"--after", "2"},
      {"headless", "--click"},
      {"screenshot", "o.png", "--set-int", "Dia=lots"},
      {"screenshot", "o.png", "--set", "=1"},
      {"screenshot", "o.png", "--save", "s.db", "--set", "A=1"},
  };
  for (const auto& args : bad) {
    // The joined arguments are printed on failure, as the loop would otherwise not tell which list
    // was accepted.
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_THROW(app::ParseCommandLine(args), std::invalid_argument) << joined;
  }
}

// The language part must be exactly "zh", so "zhx_CN" is English. CN and SG give simplified, TW
// and HK traditional, and another region or none gives plain "Chinese"; an encoding after the dot
// does not matter.
TEST(CommandLine, MapsLocalesToSystemLanguages) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh", "Chinese"},
      {"zh_MO.UTF-8", "Chinese"},
      {"en_US.UTF-8", "English"},
      {"de_DE@euro", "English"},
      {"C", "English"},
      {"", "English"},
      {"zhx_CN", "English"},
  };
  for (auto [locale, language] : cases) EXPECT_EQ(app::LanguageFromLocale(locale), language) << locale;
  // The option is stricter and more definite than the locale: "zh" here means simplified Chinese,
  // and an unsupported language gives an empty result instead of English.
  EXPECT_EQ(*app::LanguageFromOption("zh"), "ChineseSimplified");
  EXPECT_EQ(*app::LanguageFromOption("en"), "English");
  EXPECT_FALSE(app::LanguageFromOption("ja"));
}

// Sets environment variables for one scope and puts the old values back.
class EnvScope {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied into a string because the pointer from getenv may become invalid
    // once the variable is changed. nullopt records that it was unset, which differs from set but
    // empty.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvScope() {
    // Restoring backwards matters when a variable is set twice, as LC_ALL is below: the later
    // record holds the intermediate value, the first one the original, and the original has to be
    // written last.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(CommandLine, ReadsLanguageAndSavePlaceFromTheEnvironment) {
  EnvScope env;
  // LANGUAGE and LC_ALL are cleared first, since a value from the machine running the test would
  // win over the variables under test.
  env.Set("LANGUAGE", nullptr);
  env.Set("LC_ALL", nullptr);
  env.Set("LC_MESSAGES", "zh_TW.UTF-8");
  env.Set("LANG", "en_GB.UTF-8");
  EXPECT_EQ(app::LanguageFromEnvironment(), "ChineseTraditional") << "LC_MESSAGES before LANG";
  env.Set("LC_ALL", "zh_CN.UTF-8");
  EXPECT_EQ(app::LanguageFromEnvironment(), "ChineseSimplified") << "LC_ALL first";

  env.Set("XDG_DATA_HOME", "/data/home");
  EXPECT_EQ(app::DefaultSavePath(), "/data/home/tycoon/save.db");
  // Without XDG_DATA_HOME the path falls back to .local/share under HOME.
  env.Set("XDG_DATA_HOME", nullptr);
  env.Set("HOME", "/home/player");
  EXPECT_EQ(app::DefaultSavePath(), "/home/player/.local/share/tycoon/save.db");
}

// The first non-empty entry of LANGUAGE decides, even against LC_ALL: "en:zh_CN" gives English
// although the locale is Chinese. A list of nothing but separators counts as empty.
TEST(CommandLine, LanguageListComesBeforeTheLocaleVariables) {
  struct Case {
    const char* language;  // LANGUAGE, nullptr for unset
    const char* lcAll;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"zh_CN:en", "en_US.UTF-8", "en_US.UTF-8", "ChineseSimplified"},
      {"zh", nullptr, "en_GB.UTF-8", "Chinese"},
      {"en:zh_CN", "zh_CN.UTF-8", nullptr, "English"},
      {":zh_TW", nullptr, nullptr, "ChineseTraditional"},  // empty entries are skipped
      {"", "zh_CN.UTF-8", nullptr, "ChineseSimplified"},   // empty list: the locale decides
      {"::", nullptr, "zh_SG", "ChineseSimplified"},
      {nullptr, nullptr, "zh_CN.UTF-8", "ChineseSimplified"},
      {nullptr, nullptr, nullptr, "English"},
  };
  for (const Case& c : cases) {
    // The scope lives inside the loop, so each case is undone before the next one saves its
    // values.
    EnvScope env;
    env.Set("LANGUAGE", c.language);
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_MESSAGES", nullptr);
    env.Set("LANG", c.lang);
    EXPECT_EQ(app::LanguageFromEnvironment(), c.expected) << (c.language ? c.language : "(unset)");
  }
}

// --list lifts the need for an output file, which a screenshot otherwise requires even when other
// options are present.
TEST(CommandLine, ScreenshotListNeedsNoPicture) {
  const app::CommandLine listed = app::ParseCommandLine({"screenshot", "--list", "--click", "main/bottom/menu"});
  EXPECT_TRUE(listed.listClickable);
  EXPECT_TRUE(listed.output.empty());
  EXPECT_THROW(app::ParseCommandLine({"screenshot", "--after", "1"}), std::invalid_argument);
  EXPECT_NE(app::Usage().find("--click PATH"), std::string::npos);
  EXPECT_NE(app::Usage().find("main/bottom/menu"), std::string::npos);
}

// Options of one command are refused by another, as --hours is by headless. Map 1 is accepted and
// 2 is not, and a negative seed must throw instead of wrapping round to a large unsigned number.
TEST(CommandLine, SimulateOptions) {
  const app::CommandLine cl = app::ParseCommandLine({"simulate", "--hours", "2.5", "--strategy", "idle", "--seed", "7",
                                                     "--csv", "t.csv", "--plot", "t.png", "--map", "1"});
  EXPECT_EQ(cl.command, app::Command::Simulate);
  EXPECT_EQ(cl.hours, 2.5);
  EXPECT_EQ(cl.strategy, "idle");
  EXPECT_EQ(cl.seed, 7u);
  EXPECT_EQ(cl.csv, "t.csv");
  EXPECT_EQ(cl.plot, "t.png");
  EXPECT_EQ(cl.map, 1);
  EXPECT_THROW(app::ParseCommandLine({"simulate", "--map", "2"}), std::invalid_argument);
  EXPECT_THROW(app::ParseCommandLine({"simulate", "--strategy", "lazy"}), std::invalid_argument);
  EXPECT_THROW(app::ParseCommandLine({"simulate", "--seed", "-1"}), std::invalid_argument);
  EXPECT_THROW(app::ParseCommandLine({"headless", "--hours", "1"}), std::invalid_argument);
  const app::CommandLine report = app::ParseCommandLine({"simulate", "--report", "out", "--figures", "f.txt"});
  EXPECT_EQ(report.report, "out");
  EXPECT_EQ(report.figures, "f.txt");
  // hoursGiven records whether --hours was typed, which the value of `hours` alone could not tell.
  EXPECT_FALSE(report.hoursGiven) << "the report then plays its own 200 hours";
  EXPECT_TRUE(cl.hoursGiven);
  EXPECT_THROW(app::ParseCommandLine({"screenshot", "a.png", "--report", "out"}), std::invalid_argument);
}

}  // namespace
