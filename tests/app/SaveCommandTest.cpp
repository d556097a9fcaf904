/*
 * Runs commands with in-memory streams and checks exit codes, messages and the files left on disk.
 * The SaveCommand fixture gives each test its own directory; MakeSave fills a save there, Run
 * passes a save code in as the command's input, and the result is compared through the store or
 * byte by byte. The other tests go through app::Main or the option parser. The exit codes expected
 * are 0 for success, 1 for a refused import or export and 2 for wrong arguments.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/AppMain.h"
#include "cli/SaveCommand.h"
#include "host/launch/CommandLine.h"
#include "host/launch/Setup.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/store/SaveCode.h"

namespace {

namespace fs = std::filesystem;

class SaveCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the X's in place, so it needs a string it may change.
    std::string pattern = (fs::temp_directory_path() / "tycoon-code-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;

  int Run(std::vector<std::string> args, const std::string& input = {}) {
    std::istringstream in(input);
    // Emptied before each run, so out and err hold the last run's text only; a caller that needs
    // earlier output has to copy it first.
    out.str({});
    err.str({});
    return app::RunSaveCommand(args, in, out, err);
  }
  static std::string Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::ostringstream out, err;
};

void MakeSave(const fs::path& path, int level, const std::string& cash) {
  platform::SqlitePreferenceStore store(path);
  // An int, strings and a float, so a round trip covers these types. The 20 digits of cash in the
  // export test are beyond 64 bits and need to stay text.
  store.SetInt("business0", level);
  store.SetString("PlayerMoney0", cash);
  store.SetFloat("OffLineTime0", 3.25f);
  store.SetInt("StatPlayedSeconds", 7300);
  store.Save();
}

TEST_F(SaveCommand, ExportThenImportElsewhereGivesTheSameStoredKeysAndValues) {
  const fs::path a = dir / "a" / "save.db", b = dir / "b" / "save.db";
  MakeSave(a, 42, "98765432109876543210");
  MakeSave(b, 7, "1");
  {
    // A key that the first save lacks: an import that merged instead of replacing would leave it
    // here and fail the comparison below. The block closes this store before the import runs.
    platform::SqlitePreferenceStore other(b);
    other.SetString("OnlyInB", "gone after the import");
    other.Save();
  }
  ASSERT_EQ(Run({"export", "--save", a.string()}), 0) << err.str();
  const std::string code = out.str();
  ASSERT_EQ(Run({"import", "--save", b.string()}, code), 0) << err.str();
  EXPECT_NE(out.str().find(".replaced-"), std::string::npos) << out.str();

  platform::SqlitePreferenceStore first(a), second(b);
  EXPECT_EQ(*first.AllValues(), *second.AllValues());
  // The replaced save is kept beside, whole.
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(dir / "b")) {
    if (entry.path().filename().string().find("save.db.replaced-") != 0) continue;
    ++kept;
    platform::SqlitePreferenceStore old(entry.path());
    EXPECT_EQ(old.GetInt("business0", 0), 7);
    EXPECT_EQ(old.GetString("OnlyInB", ""), "gone after the import");
  }
  EXPECT_EQ(kept, 1);
}

TEST_F(SaveCommand, ADamagedCodeIsRefusedAndTheSaveIsLeftByteForByte) {
  const fs::path save = dir / "save.db";
  MakeSave(save, 42, "5");
  ASSERT_EQ(Run({"export", "--save", save.string()}), 0);
  std::string code = out.str();
  // Changes one character whatever stands there: a Q becomes R, anything else becomes Q.
  code[code.size() / 2] = code[code.size() / 2] == 'Q' ? 'R' : 'Q';
  const std::string before = Bytes(save);
  for (const std::string& input : {code, code.substr(0, 20), std::string("not a code"), std::string()}) {
    EXPECT_EQ(Run({"import", "--save", save.string()}, input), 1);
    EXPECT_NE(err.str().find("left as it was"), std::string::npos) << err.str();
    EXPECT_EQ(Bytes(save), before);
  }
  // A refused import leaves no backup either, so the code has to be checked before the old save is
  // set aside.
  for (const auto& entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find("save.db.replaced"), std::string::npos);
}

TEST_F(SaveCommand, ARefusedImportCreatesNoSave) {
  const fs::path save = dir / "new" / "save.db";
  // Saving through a store creates missing directories, as MakeSave relies on, so the code must be
  // judged before anything is written.
  EXPECT_EQ(Run({"import", "--save", save.string()}, "ETSAVE:AAAA"), 1);
  EXPECT_FALSE(fs::exists(save));
  EXPECT_FALSE(fs::exists(save.parent_path()));
}

TEST_F(SaveCommand, ExportOfAMissingSaveSaysSoAndCreatesNothing) {
  const fs::path save = dir / "none.db";
  EXPECT_EQ(Run({"export", "--save", save.string()}), 1);
  EXPECT_NE(err.str().find("no save"), std::string::npos);
  EXPECT_FALSE(fs::exists(save));
}

TEST_F(SaveCommand, WrongArgumentsShowTheUsage) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({"copy"}), 2);
  EXPECT_EQ(Run({"export", "--bogus"}), 2);
  EXPECT_NE(err.str().find("usage"), std::string::npos);
}

TEST(Version, PrintsTheProjectVersionAndTheCommit) {
  std::ostringstream out, err;
  EXPECT_EQ(app::Main({"--version"}, out, err), 0);
  EXPECT_TRUE(out.str().starts_with("Eras Tycoon 1.0.0 (commit ")) << out.str();
  EXPECT_EQ(out.str().find("unknown"), std::string::npos) << "built from a git checkout";
}

}  // namespace

namespace {

// --language decides for its run over the language chosen in the settings; without it the
// choice wins over the system's.
TEST(LanguageOption, MarksTheLanguageAsAskedFor) {
  EXPECT_TRUE(app::BaseOptions(app::ParseCommandLine({"--language", "en"})).languageGiven);
  EXPECT_FALSE(app::BaseOptions(app::ParseCommandLine({})).languageGiven);
}

}  // namespace

namespace {

// The icon is a square PNG of the size asked for (IHDR holds width and height, big-endian).
TEST(IconCommand, DrawsASquarePngOfTheSizeAskedFor) {
  const fs::path file = fs::temp_directory_path() / ("tycoon-icon-" + std::to_string(getpid()) + ".png");
  std::ostringstream out, err;
  ASSERT_EQ(app::Main({"icon", file.string(), "--size", "48"}, out, err), 0) << err.str();
  std::ifstream f(file, std::ios::binary);
  // In a PNG 8 bytes of signature, 4 of length and 4 of chunk type come before the width at 16 and
  // the height at 20, so 24 bytes are enough.
  std::string head(24, '\0');
  f.read(head.data(), 24);
  auto u32 = [&](std::size_t at) {
    // Without the cast to unsigned char, a byte of 0x80 or more could turn negative and spill ones
    // into the higher bytes.
    return (uint32_t{static_cast<unsigned char>(head[at])} << 24) |
           (uint32_t{static_cast<unsigned char>(head[at + 1])} << 16) |
           (uint32_t{static_cast<unsigned char>(head[at + 2])} << 8) | static_cast<unsigned char>(head[at + 3]);
  };
  EXPECT_EQ(head.substr(1, 3), "PNG");
  EXPECT_EQ(u32(16), 48u);
  EXPECT_EQ(u32(20), 48u);
  fs::remove(file);
  EXPECT_EQ(app::Main({"icon"}, out, err), 2);
  EXPECT_EQ(app::Main({"icon", "x.png", "--size", "3"}, out, err), 2);
}

}  // namespace

namespace {

// A screenshot can go through an import: the game starts again on the imported save and the
// clicks after it reach the new game.
TEST(ScreenshotImport, TheClicksAfterAnImportReachTheNewGame) {
  const fs::path file = fs::temp_directory_path() / ("tycoon-import-" + std::to_string(getpid()) + ".png");
  std::ostringstream out, err;
  // The clicks run in order: the export comes first so that there is a code to import, and the two
  // after the confirmation have to find their nodes in the new game.
  const int code = app::Main({"screenshot", file.string(),      "--set",   "PlayerMoney0=4321",
                              "--click",    "main/bottom/menu", "--click", "main/menu/card/settings",
                              "--click",    "settings/export",  "--click", "settings/code/card/ok",
                              "--click",    "settings/import",  "--click", "settings/importConfirm/card/confirm",
                              "--click",    "main/bottom/menu", "--click", "main/menu/card/career"},
                             out, err);
  EXPECT_EQ(code, 0) << err.str();
  // The exit code alone would not show a click that missed, so the warnings are searched as well.
  EXPECT_EQ(err.str().find("warning: --click"), std::string::npos) << err.str();
  EXPECT_TRUE(fs::exists(file));
  fs::remove(file);
}

}  // namespace
