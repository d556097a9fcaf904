/*
 * Checks how the language is chosen, how a dictionary text is parsed, and whether the two
 * dictionaries cover the keys the code looks up. The first tests build LanguageManager directly
 * from a literal text or from a loaded resource, so they need no running game. The coverage test
 * reads the program's own sources from disk and looks up each key it extracts in both
 * dictionaries. The last two tests start a game through the fixture and read a label on screen; a
 * changed option is followed by Restart before the label is read again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/TextResources.h"
#include "shell/LanguageManager.h"
#include "support/GameFixture.h"

TEST(LanguageManager, SystemLanguageChoosesTheFile) {
  struct Case {
    const char* system;
    const char* language;
  };
  // Only simplified or plain Chinese selects Chinese; traditional Chinese, other languages and an
  // empty name fall back to English.
  const Case cases[] = {{"ChineseSimplified", "Chinese"}, {"Chinese", "Chinese"}, {"ChineseTraditional", "English"},
                        {"Japanese", "English"},          {"English", "English"}, {"", "English"}};
  for (const Case& c : cases) EXPECT_EQ(LanguageManager::LanguageFor(c.system), c.language) << c.system;
}

TEST(LanguageManager, FileRules) {
  // Each line pins one parsing rule: the value ends at a second equals sign, the first of two
  // duplicate keys wins, a carriage return stays in the value, and an empty key is legal.
  const LanguageManager m("English", "Language/English", "未解锁=Locked=x\nA=first\nA=second\nCR=text\r\n=empty key\n");
  EXPECT_EQ(m.GetValue("未解锁"), "Locked");
  EXPECT_EQ(m.GetValue("A"), "first");
  EXPECT_EQ(m.GetValue("CR"), "text\r");
  EXPECT_EQ(m.GetValue(""), "empty key");
  // Find tells a missing key apart by returning null, while GetValue turns it into an empty
  // string.
  EXPECT_EQ(m.Find("missing"), nullptr);
  EXPECT_EQ(m.GetValue("missing"), "");
}

TEST(LanguageManager, LineWithoutEqualsSignStopsNamingFileAndLine) {
  try {
    LanguageManager("English", "Language/English", "a=b\nbroken line\n");
    FAIL();
  } catch (const platform::ResourceError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Language/English"), std::string::npos);
    EXPECT_NE(what.find("line 2"), std::string::npos);
  }
}

TEST(LanguageManager, ShippedFilesHaveTheSameKeys) {
  platform::TextResources resources;
  auto keys = [&](const char* path) {
    const LanguageManager m("x", path, resources.Require(path));
    std::set<std::string> k;
    for (const auto& [key, value] : m.dic) {
      // A non-fatal check is needed here, because gtest's ASSERT macros return void and this
      // lambda returns a set.
      EXPECT_FALSE(value.empty()) << path << ": " << key;
      k.insert(key);
    }
    return k;
  };
  EXPECT_EQ(keys("Language/Chinese"), keys("Language/English"));
}

namespace {

// The string literals of every GetValue("...") and LocalizedText(...) call that hold
// non-ASCII text: the Chinese keys the code looks up.
std::vector<std::string> KeysInSource(const std::string& source) {
  std::vector<std::string> keys;
  for (const char* call : {"GetValue(", "LocalizedText("}) {
    for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
      // The search stops at the next semicolon, so several literals in one statement, such as both
      // branches of a conditional, are all collected.
      const std::size_t end = source.find(';', at);
      std::size_t q = source.find('"', at);
      while (q < end) {
        const std::size_t close = source.find('"', q + 1);
        const std::string literal = source.substr(q + 1, close - q - 1);
        // The cast matters where char is signed: UTF-8 bytes of 0x80 and above would be negative
        // and never pass the comparison.
        if (std::any_of(literal.begin(), literal.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
          keys.push_back(literal);
        // When no quote is left, q becomes npos, the largest size_t, which ends the loop.
        q = source.find('"', close + 1);
      }
    }
  }
  return keys;
}

}  // namespace

TEST(LanguageManager, EveryKeyTheCodePassesIsInBothFiles) {
  platform::TextResources resources;
  const LanguageManager zh("Chinese", "Language/Chinese", resources.Require("Language/Chinese"));
  const LanguageManager en("English", "Language/English", resources.Require("Language/English"));
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TYCOON_SOURCE_DIR "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& key : KeysInSource(text.str())) {
      ++checked;
      EXPECT_NE(zh.Find(key), nullptr) << entry.path().filename() << ": " << key;
      EXPECT_NE(en.Find(key), nullptr) << entry.path().filename() << ": " << key;
    }
  }
  // Without this, a scan that found no keys would pass without checking anything.
  EXPECT_GT(checked, 0);
}

using LanguageInGame = GameFixture;

TEST_F(LanguageInGame, DeviceLanguageDecidesTheTexts) {
  options.systemLanguage = "English";
  Start();
  EXPECT_EQ(LanguageManager::Instance().language(), "English");
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "Close");
  options.systemLanguage = "ChineseSimplified";
  Restart();
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "关闭");
}

// The shipped dictionary is kept between games; a file of an override directory is read
// afresh by each game that names the directory, and never replaces the shipped one.
TEST_F(LanguageInGame, AnOverrideFileWinsOverTheKeptShippedDictionaryEachTime) {
  Start();
  ASSERT_EQ(game->Text("main/menu/card/close/label"), "关闭");
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("tycoon-language-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Language");
  for (const std::string text : {"Shut", "Done"}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Restart reads it. The second pass overwrites "Shut" with "Done" at the same path, so a copy
    // kept from the first pass would fail the check.
    std::ofstream(dir / "Language" / "Chinese.txt") << "关闭=" << text << "\n";
    options.resourceDir = dir;
    Restart();
    EXPECT_EQ(game->Text("main/menu/card/close/label"), text);
  }
  options.resourceDir.clear();
  Restart();
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "关闭");
  std::filesystem::remove_all(dir);
}
