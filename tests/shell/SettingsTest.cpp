/*
 * Taps through the settings screen of a whole headless game and checks labels, stored keys and the
 * clipboard. Begin marks the tutorial as done and hands the game a clipboard the test can read;
 * keys that stand for an earlier save must be in the store before it. Export encodes the whole
 * store to that clipboard. Import reads the clipboard, asks for confirmation, replaces the store
 * and requests a restart, which the tests carry out with Restart.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "bridge/VexListener.h"
#include "economy/BusinessManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "platform/store/SaveCode.h"
#include "shell/LanguageManager.h"
#include "support/GameFixture.h"

namespace {

namespace savecode = platform::savecode;

class Settings : public GameFixture {
 protected:
  std::shared_ptr<platform::MemoryClipboard> clipboard = std::make_shared<platform::MemoryClipboard>();

  Game& Begin() {
    SkipWelcome();
    options.clipboard = clipboard;
    return Start();
  }
  void OpenSettings() {
    ASSERT_TRUE(game->Click("main/bottom/menu"));
    ASSERT_TRUE(game->Click("main/menu/card/settings"));
    ASSERT_TRUE(game->IsShown("settings"));
  }
  // Returns a copy of every stored value, so a result kept before an action can be compared with
  // the store after it.
  platform::PreferenceMap Values() const { return *store->AllValues(); }
};

TEST_F(Settings, TheMenuOpensTheScreenAndEveryControlAnswers) {
  Begin();
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  EXPECT_EQ(game->Text("main/menu/card/title"), "菜单");
  EXPECT_FALSE(game->IsShown("main/menu/card/music"));
  EXPECT_FALSE(game->IsShown("main/menu/card/effects"));
  for (const char* entry : {"timeTools", "boost", "exchange", "career", "rate"})
    EXPECT_TRUE(game->IsShown(std::string("main/menu/card/") + entry)) << entry;
  ASSERT_TRUE(game->Click("main/menu/card/settings"));
  // The order matters for the last two: export fills the clipboard, so import finds a real code
  // there. Each panel a tap opens is closed again, since it could cover the next control.
  for (const char* control : {"language", "notation", "music", "effects", "stats", "export", "import"}) {
    SCOPED_TRACE(control);
    EXPECT_TRUE(game->Click(std::string("settings/") + control));
    for (const char* panel : {"settings/statsPanel", "settings/code", "settings/message", "settings/importConfirm"})
      if (game->IsShown(panel)) {
        EXPECT_TRUE(game->Click(std::string(panel) + "/card/close"));
      }
  }
}

TEST_F(Settings, LanguageSwitchesAtOnceAndWinsOverTheSystemsAfterARestart) {
  options.systemLanguage = "English";
  Begin();
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "Close");
  OpenSettings();
  EXPECT_EQ(game->Text("settings/language/value"), "English");
  // One tap must relabel the screen itself, the menu's close button and the list on the main
  // screen, without any of them being opened again.
  ASSERT_TRUE(game->Click("settings/language"));
  EXPECT_EQ(LanguageManager::Instance().language(), "Chinese");
  EXPECT_EQ(game->Text("settings/language/value"), "中文");
  EXPECT_EQ(game->Text("settings/header/title"), "设置");
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "关闭");
  EXPECT_EQ(game->Text("main/list/0/business/0/panel/name"), "快餐厅");

  // The system language is still English, so Chinese can only come from the stored choice.
  Restart();
  EXPECT_EQ(LanguageManager::Instance().language(), "Chinese");
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "关闭");
  // Asked for on the command line, a language wins for that run only.
  options.languageGiven = true;
  Restart();
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "Close");
  // With the flag gone Chinese returns, which shows that the forced run did not overwrite the
  // stored choice.
  options.languageGiven = false;
  Restart();
  EXPECT_EQ(game->Text("main/menu/card/close/label"), "关闭");
}

TEST_F(Settings, NotationIsUsedByEveryAmountShownAndSurvivesARestart) {
  store->SetString("PlayerMoney0", "12345678901234567890");  // 20 digits
  store->SetString("PlayerCareerMoney0", "12345678901234567890");
  store->SetInt("business1", 1);
  // The level and the multiplier of 10 to the 25th push the first row's price and profit past a
  // million, where the notations begin to differ.
  store->SetInt("business0", 3000);
  store->SetString("business0ProfitMultiplePermanent", "1" + std::string(25, '0'));
  Begin();
  EXPECT_EQ(game->Text("main/top0/money"), "12.345ab");
  // The first row's profit and level-up price, both far past a million.
  const BusinessManager& rows = *BusinessManager::instance;
  // True for an amount written with an exponent, such as $1.234e19 or 12.34e18, and false for
  // 12.345ab, whose suffix holds no e followed by digits.
  auto power = [](const platform::Node* n) {
    return std::regex_search(n->label()->text, std::regex("^\\$?[0-9]{1,3}\\.[0-9]{1,3}e[0-9]+"));
  };
  EXPECT_FALSE(power(rows.businessProfit[0])) << rows.businessProfit[0]->label()->text;
  EXPECT_FALSE(power(rows.LvUpMoneyText[0])) << rows.LvUpMoneyText[0]->label()->text;
  OpenSettings();
  struct Step {
    const char* cash;
    const char* sample;
  };
  // The three styles in the order the taps reach them, ending at the letters the game started
  // with. Digits are cut, not rounded: 12345678901234567890 gives 1.234e19 rather than 1.235e19.
  // Engineering keeps the exponent a multiple of three, hence 12.34e18; the sample reads the same
  // in both styles because 15 is already such a multiple.
  const Step steps[] = {{"1.234e19", "1.234e15"}, {"12.34e18", "1.234e15"}, {"12.345ab", "1.234aa"}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.cash);
    ASSERT_TRUE(game->Click("settings/notation"));
    game->Advance(1);
    EXPECT_EQ(game->Text("main/top0/money"), s.cash);
    EXPECT_NE(game->Text("settings/notation/value").find(s.sample), std::string::npos)
        << game->Text("settings/notation/value");
    const bool letters = std::string(s.cash) == "12.345ab";
    EXPECT_EQ(power(rows.businessProfit[0]), !letters) << rows.businessProfit[0]->label()->text;
    EXPECT_EQ(power(rows.LvUpMoneyText[0]), !letters) << rows.LvUpMoneyText[0]->label()->text;
  }
  ASSERT_TRUE(game->Click("settings/notation"));  // scientific again
  Restart();
  EXPECT_EQ(NumberManager::notation, NumberManager::Style::scientific);
  EXPECT_EQ(game->Text("main/top0/money"), "1.234e19");
  // Another screen: the career panel's amounts.
  ASSERT_TRUE(game->Click("main/bottom/menu"));
  ASSERT_TRUE(game->Click("main/menu/card/career"));
  EXPECT_EQ(game->Text("career/card/career/value"), "1.234e19");
  // Prices on the list follow too.
  store->SetString("PlayerMoney0", "1");
  // One million is where the short form begins: 1000000 gets an exponent, 999999 stays as plain
  // digits.
  EXPECT_EQ(NumberManager::SwitchNum("1000000"), "1.000e6");
  EXPECT_EQ(NumberManager::SwitchNum("999999"), "999999");
}

TEST_F(Settings, ExportPutsTheWholeSaveOnTheClipboardAndShowsIt) {
  store->SetString("PlayerMoney0", "777");
  Begin();
  OpenSettings();
  ASSERT_TRUE(game->Click("settings/export"));
  EXPECT_TRUE(game->IsShown("settings/code"));
  const std::string code = clipboard->GetText();
  EXPECT_TRUE(game->Text("settings/code/card/box/text").starts_with("ETSAVE:"));
  // Decodes from the clipboard rather than the panel and compares every key. The test advances no
  // time after the export, so the store should still hold what was exported.
  const auto d = savecode::Decode(code);
  ASSERT_EQ(d.fault, savecode::Fault::none);
  EXPECT_EQ(d.values, Values());
}

TEST_F(Settings, ADamagedCodeIsRefusedWithAMessageAndTheSaveIsUntouched) {
  options.systemLanguage = "English";
  Begin();
  OpenSettings();
  ASSERT_TRUE(game->Click("settings/export"));
  std::string code = clipboard->GetText();
  // Cutting three characters from the end leaves the prefix whole, so the code still looks like a
  // save and has to be refused for its content.
  code.resize(code.size() - 3);
  clipboard->SetText(code);
  ASSERT_TRUE(game->Click("settings/code/card/close"));  // the shown code covers the screen's buttons
  const auto before = Values();
  // A refused import must not even save the unchanged values again.
  const int saves = store->saves();
  ASSERT_TRUE(game->Click("settings/import"));
  EXPECT_TRUE(game->IsShown("settings/message"));
  EXPECT_FALSE(game->IsShown("settings/importConfirm"));
  EXPECT_NE(game->Text("settings/message/card/text").find("damaged"), std::string::npos);
  EXPECT_EQ(Values(), before);
  EXPECT_EQ(store->saves(), saves);
  EXPECT_FALSE(game->restartRequested());
}

TEST_F(Settings, ImportShowsWhatTheCodeHoldsAndReplacesOnlyAfterConfirming) {
  // The code comes from another game.
  platform::PreferenceMap other;
  other["PlayerMoney0"] = std::string("5000000");
  other["PlayerAngel0"] = std::string("12");
  other["business0"] = int32_t{30};
  other["business10"] = int32_t{2};
  other["PlayerMoney1"] = std::string("999");
  other["StatPlayedSeconds"] = int32_t{3 * 3600 + 5 * 60};
  // The import also removes the guide keys SkipWelcome wrote, so the code brings its own;
  // otherwise the restarted game would count as one still in the tutorial.
  for (int step = 0; step < 17; ++step) other["GuideStepSituation" + std::to_string(step)] = int32_t{1};
  clipboard->SetText(savecode::Encode(other));
  options.systemLanguage = "English";
  Begin();
  OpenSettings();
  const auto before = Values();
  ASSERT_TRUE(game->Click("settings/import"));
  ASSERT_TRUE(game->IsShown("settings/importConfirm"));
  const std::string summary = game->Text("settings/importConfirm/card/box/text");
  for (const char* part : {"Modern City", "5.000m", "Ancient Life", "999", "12", "3 h 05 min"})
    EXPECT_NE(summary.find(part), std::string::npos) << part << " in " << summary;
  ASSERT_TRUE(game->Click("settings/importConfirm/card/cancel"));
  EXPECT_EQ(Values(), before);

  ASSERT_TRUE(game->Click("settings/import"));
  ASSERT_TRUE(game->Click("settings/importConfirm/card/confirm"));
  // Equal to the code's map exactly, so the import replaces and does not merge: keys only the old
  // game had, such as SignPanelPopPointer, must be gone.
  EXPECT_EQ(Values(), other);
  EXPECT_TRUE(game->restartRequested());
  // The replaced game plays no more, so it can write nothing over the new save.
  game->Advance(5);
  game->Quit();
  EXPECT_EQ(Values(), other);

  Restart();
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 30);
  EXPECT_EQ(game->Text("main/top0/money"), "5.000m");
}

// A valid code may still carry values no game writes: they are read as any stored value is.
TEST_F(Settings, HostileValuesInAValidCodeAreHeldToTheirRange) {
  platform::PreferenceMap hostile;
  // A level of -50 must be read as 0 and the largest int as the level limit. PlayerDia holds text
  // where the game keeps a number, which tests a wrong type and not just a wrong range.
  hostile["business0"] = int32_t{-50};
  hostile["business1"] = std::numeric_limits<int32_t>::max();
  hostile["PlayerMoney0"] = std::string("-99999");
  hostile["PlayerDia"] = std::string("lots");
  hostile["OffLineTime0"] = std::numeric_limits<float>::quiet_NaN();
  hostile["SettingNotation"] = int32_t{99};
  hostile["SettingLanguage"] = int32_t{-3};
  hostile["NowType"] = int32_t{7};
  clipboard->SetText(savecode::Encode(hostile));
  Begin();
  OpenSettings();
  ASSERT_TRUE(game->Click("settings/import"));
  ASSERT_TRUE(game->Click("settings/importConfirm/card/confirm"));
  Restart();
  // Loading and three seconds of play must get through all these values; the checks below then pin
  // down the levels, the map and the notation, where 99 ends as engineering.
  game->Advance(3);
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 0);
  EXPECT_EQ(SaveData::GetBusinessLevel(1), SaveData::kMaxBusinessLevel);
  EXPECT_GE(SaveData::GetNowType(), 0);
  EXPECT_LE(SaveData::GetNowType(), 1);
  EXPECT_EQ(NumberManager::notation, NumberManager::Style::engineering);
}

TEST_F(Settings, StatisticsCountFromNowAndLiveInTheSave) {
  store->SetString("PlayerCareerMoney0", "1000000");  // earned before: not counted
  options.systemLanguage = "English";
  Begin();
  for (int i = 0; i < 3; ++i) game->Click("main/list/0/business/0/tap");
  VexListener::OnVideoAdsCompleted(0);
  game->Advance(125);
  OpenSettings();
  ASSERT_TRUE(game->Click("settings/stats"));
  ASSERT_TRUE(game->IsShown("settings/statsPanel"));
  // 125 seconds are two minutes and five seconds; the part below a minute is dropped.
  EXPECT_EQ(game->Text("settings/statsPanel/card/timePlayed/value"), "0 h 02 min");
  EXPECT_EQ(game->Text("settings/statsPanel/card/taps/value"), "3");
  EXPECT_EQ(game->Text("settings/statsPanel/card/videos/value"), "1");
  EXPECT_EQ(store->GetInt("StatTaps", 0), 3);
  EXPECT_GE(store->GetInt("StatPlayedSeconds", 0), 125);
  const auto earned = platform::BigInteger::Parse(store->GetString("StatCashEarned0", "0"));
  ASSERT_TRUE(earned);
  const auto career = platform::BigInteger::Parse(store->GetString("PlayerCareerMoney0", "0"));
  // Career cash started at 1000000 and the statistic at nothing, so from then on both must have
  // grown by the same amount.
  EXPECT_EQ(*earned + platform::BigInteger(1000000), *career);
  EXPECT_GT(earned->Sign(), 0);
  EXPECT_EQ(game->Text("settings/statsPanel/card/cashMap0/value"), NumberManager::SwitchNumOf(*earned));

  Restart();
  game->Click("main/list/0/business/0/tap");
  game->Advance(1);
  EXPECT_EQ(store->GetInt("StatTaps", 0), 4);
}

// What an exchange resets (managers, upgrades) was counted before it went.
TEST_F(Settings, PurchasesAndAnExchangeAreCountedThoughTheExchangeResetsThem) {
  for (int b = 0; b < 10; ++b) store->SetInt("business" + std::to_string(b), 1);
  store->SetInt("ReviveTimes0", 1);
  // Funds for what follows: cash for the manager, and PlayerDia for the upgrade bought with the
  // dia button.
  store->SetString("PlayerMoney0", "1" + std::string(30, '0'));
  store->SetString("PlayerAngelMoney0", "1" + std::string(40, '0'));
  store->SetInt("PlayerDia", 150);
  Begin();
  game->Frame(Game::kFrameTime);
  ASSERT_TRUE(game->Click("main/bottom/manager"));
  ASSERT_TRUE(game->Click("manager/0/list/content/0/cash"));
  ASSERT_TRUE(game->Click("manager/back"));
  ASSERT_TRUE(game->Click("main/bottom/upgrade"));
  ASSERT_TRUE(game->Click("upgrade/list/content/dia/buy"));
  ASSERT_TRUE(game->Click("upgrade/back"));
  // Read after the purchases and just before the exchange, so the difference taken below is what
  // the exchange alone gave.
  const std::string angelsBefore = store->GetString("PlayerAngel0", "0");
  ASSERT_TRUE(game->Click("main/bottom/angel"));
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/claim"));
  // Leaves the exchange ten seconds to finish; ReviveTimes0 going from 1 to 2 then confirms it
  // before the statistics are read.
  game->Advance(10);
  ASSERT_EQ(SaveData::GetReviveTimes(0), 2) << "the exchange was made";
  OpenSettings();
  ASSERT_TRUE(game->Click("settings/stats"));
  EXPECT_EQ(game->Text("settings/statsPanel/card/managers/value"), "1");
  EXPECT_EQ(game->Text("settings/statsPanel/card/upgrades/value"), "1");
  EXPECT_EQ(game->Text("settings/statsPanel/card/exchanges/value"), "1");
  const auto gained =
      *platform::BigInteger::Parse(store->GetString("PlayerAngel0", "0")) - *platform::BigInteger::Parse(angelsBefore);
  EXPECT_GT(gained.Sign(), 0);
  EXPECT_EQ(game->Text("settings/statsPanel/card/angels/value"), NumberManager::SwitchNumOf(gained));
}

}  // namespace
