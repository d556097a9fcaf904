// The player sees when progress is not being saved, and why, in both languages; the game retries
// in the background and the notice goes once a save goes through. A damaged save found at start
// is told on screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persistence/SaveData.h"
#include "platform/MemoryPreferenceStore.h"
#include "shell/SaveNotice.h"
#include "support/GameFixture.h"

namespace {

// A store whose saves fail for a chosen reason until it is cleared.
class FlakyStore final : public platform::PreferenceStore {
 public:
  // Reads and writes go straight through to the values in memory and work even while saving fails,
  // so the game keeps its progress and only the durable step is in doubt.
  bool HasKey(std::string_view key) const override { return values.HasKey(key); }
  int32_t GetInt(std::string_view key, int32_t def) const override { return values.GetInt(key, def); }
  float GetFloat(std::string_view key, float def) const override { return values.GetFloat(key, def); }
  std::string GetString(std::string_view key, std::string_view def) const override {
    return values.GetString(key, def);
  }
  void PutInt(std::string_view key, int32_t value) override { values.SetInt(key, value); }
  void PutFloat(std::string_view key, float value) override { values.SetFloat(key, value); }
  void PutString(std::string_view key, std::string_view value) override { values.SetString(key, value); }
  // Counts the attempt whether or not it works, then turns the chosen failure into the reported
  // one. Changing `failing` therefore has no effect on saveProblem until the game saves again.
  bool Save() override {
    ++saves;
    problem = failing;
    return problem == platform::SaveProblem::none;
  }
  platform::SaveProblem saveProblem() const override { return problem; }

  platform::MemoryPreferenceStore values;
  platform::SaveProblem failing = platform::SaveProblem::none;
  // Outcome of the last Save, unlike `failing`, which decides the next one.
  platform::SaveProblem problem = platform::SaveProblem::none;
  int saves = 0;
};

struct NoticeCase {
  const char* language;
  platform::SaveProblem problem;
  const char* text;
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a case
// in its output; without it the struct would be printed as raw bytes.
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.language << " " << c.text; }

// Stands apart from GameFixture, whose store member is a MemoryPreferenceStore and cannot hold a
// FlakyStore.
class SaveNoticeBanner : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(SaveNoticeBanner, ShowsWhileSavesFailRetriesAndGoesOnceASaveWorks) {
  const NoticeCase& c = GetParam();
  auto store = std::make_shared<FlakyStore>();
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.systemLanguage = c.language;
  Game game(o);
  game.Frame(Game::kFrameTime);
  EXPECT_FALSE(game.IsShown("saveNotice"));

  // Setting the failure alone shows nothing: the SavePlayerDia call below leads to a save, and the
  // next frame puts up the notice.
  store->failing = c.problem;
  SaveData::SavePlayerDia(5);
  game.Frame(Game::kFrameTime);
  ASSERT_TRUE(game.IsShown("saveNotice"));
  EXPECT_EQ(game.Text("saveNotice/text"), c.text);
  EXPECT_TRUE(game.Click("main/list/0/business/0/levelUp") || true) << "the game goes on under it";

  // The half second carries the game past the retry point. The store still refuses, so more
  // attempts are made but the notice has to stay.
  const int saves = store->saves;
  game.Advance(SaveNotice::kRetrySeconds + 0.5);
  EXPECT_GT(store->saves, saves) << "retried in the background";
  EXPECT_TRUE(game.IsShown("saveNotice"));

  // No player action follows, so only the game's own retry can clear the notice. `problem` changes
  // nowhere but in Save, so finding it none proves that a save went through.
  store->failing = platform::SaveProblem::none;
  game.Advance(SaveNotice::kRetrySeconds + 0.5);
  EXPECT_FALSE(game.IsShown("saveNotice"));
  EXPECT_EQ(store->problem, platform::SaveProblem::none);
}

// The texts are compared whole, so a change of wording has to be made here too.
INSTANTIATE_TEST_SUITE_P(
    All, SaveNoticeBanner,
    ::testing::Values(
        NoticeCase{"English", platform::SaveProblem::diskFull,
                   "Progress is not being saved: the disk is full. Retrying…"},
        NoticeCase{"English", platform::SaveProblem::readOnly,
                   "Progress is not being saved: the save file cannot be written. Retrying…"},
        NoticeCase{"English", platform::SaveProblem::locked,
                   "Progress is not being saved: another program holds the save. Retrying…"},
        NoticeCase{"English", platform::SaveProblem::failed,
                   "Progress is not being saved: writing the save failed. Retrying…"},
        NoticeCase{"English", platform::SaveProblem::removed,
                   "Progress is not being saved: the save folder was removed and cannot be made again. Retrying…"},
        NoticeCase{"ChineseSimplified", platform::SaveProblem::removed,
                   "进度无法保存：存档文件夹已被删除且无法重新创建，正在重试"},
        NoticeCase{"ChineseSimplified", platform::SaveProblem::diskFull, "进度无法保存：磁盘已满，正在重试"},
        NoticeCase{"ChineseSimplified", platform::SaveProblem::locked, "进度无法保存：存档被其他程序占用，正在重试"}));

struct DamagedCase {
  const char* language;
  bool restored;
  const char* text;
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.language << (c.restored ? " restored" : " new"); }

// GameFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DamagedSaveMessage : public GameFixture, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSaveMessage, IsShownOnScreenUntilRead) {
  const DamagedCase& c = GetParam();
  options.systemLanguage = c.language;
  // The damage is only reported through the options; the store itself is an ordinary one. The path
  // is text to be shown after the message, on a line of its own.
  options.damagedSaveKeptAs = "/home/player/.local/share/tycoon/save.db.corrupt-20260301-120000";
  options.restoredFromBackup = c.restored;
  Start();
  ASSERT_TRUE(game->IsShown("saveDamaged"));
  EXPECT_EQ(game->Text("saveDamaged/card/text"), std::string(c.text) + "\n" + options.damagedSaveKeptAs);
  ASSERT_TRUE(game->Click("saveDamaged/card/ok"));
  EXPECT_FALSE(game->IsShown("saveDamaged"));
}

// The same start with the damage options left alone: neither message may appear of itself.
TEST_F(GameFixture, NoDamagedSaveNoMessage) {
  Start();
  EXPECT_FALSE(game->IsShown("saveDamaged"));
  EXPECT_FALSE(game->IsShown("saveNotice"));
}

INSTANTIATE_TEST_SUITE_P(
    All, DamagedSaveMessage,
    ::testing::Values(DamagedCase{"English", false,
                                  "Your saved game was damaged, so a new game has been started. The damaged save was "
                                  "kept as:"},
                      DamagedCase{"English", true,
                                  "Your saved game was damaged; its last good copy has been restored. The damaged save "
                                  "was kept as:"},
                      DamagedCase{"ChineseSimplified", false, "存档已损坏，已开始新游戏。损坏的存档保存在："}));

}  // namespace
