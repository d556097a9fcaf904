/*
 * Runs the settings screen: language, number notation, export and import of the save as a text
 * code, and the statistics page. A changed language or notation is stored first, then applied to
 * the running game, and then the texts on screen are built again. Import takes two steps:
 * ClickImport() decodes the clipboard into pending_ and shows a summary, and only ConfirmImport()
 * replaces the store's values. The helpers at the top read values out of a decoded save, which
 * need not hold every key.
 */
#include "shell/SettingsManager.h"

#include <algorithm>
#include <variant>

#include "boosters/BoostManager.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"
#include "platform/store/SaveCode.h"
#include "progression/StatsManager.h"
#include "shell/LanguageManager.h"
#include "shell/LocalizationText.h"
#include "shell/MusicManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;
namespace savecode = platform::savecode;

namespace {

// The system-language names the game reads for the two choices.
const char* SystemLanguageOf(int choice) { return choice == 1 ? "ChineseSimplified" : "English"; }

// Letters share the last return with any value outside the three styles, so the result is never
// left undefined.
std::string NotationKey(NumberManager::Style n) {
  switch (n) {
    case NumberManager::Style::scientific:
      return LanguageManager::Instance().GetValue("科学计数法");
    case NumberManager::Style::engineering:
      return LanguageManager::Instance().GetValue("工程计数法");
    case NumberManager::Style::letters:
      break;
  }
  return LanguageManager::Instance().GetValue("字母单位");
}

// The same sample amount in the notation chosen: the player sees what the choice does.
std::string NotationSample() { return NumberManager::SwitchNum("1234567890123456"); }

// A missing key, a value of another type, unreadable digits or a negative amount all give zero, so
// the summary can show any decoded save: "12" gives 12, "-5" gives 0.
BigInteger AmountIn(const platform::PreferenceMap& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return {};
  const std::string* text = std::get_if<std::string>(&it->second);
  if (!text) return {};
  auto v = BigInteger::Parse(*text);
  return v && v->Sign() > 0 ? *v : BigInteger();
}

// The same rule for whole numbers: anything but a positive int32_t counts as zero.
int IntIn(const platform::PreferenceMap& values, const std::string& key) {
  const auto it = values.find(key);
  const int32_t* v = it == values.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return v && *v > 0 ? *v : 0;
}

// Map 0 always counts as played, so the summary is never without its line. The other map needs one
// of business10 to business19, or PlayerCareerMoney1, above zero.
bool MapPlayed(const platform::PreferenceMap& values, int t) {
  if (t == 0) return true;
  for (int b = 10; b < 20; ++b)
    if (IntIn(values, "business" + std::to_string(b)) > 0) return true;
  return AmountIn(values, "PlayerCareerMoney1").Sign() > 0;
}

// badValues and none share the last text; ClickImport() asks only when there is a fault.
std::string FaultText(savecode::Fault fault) {
  const LanguageManager& lang = LanguageManager::Instance();
  switch (fault) {
    case savecode::Fault::notACode:
      return lang.GetValue("剪贴板里没有时代大亨的存档代码。");
    case savecode::Fault::damaged:
      return lang.GetValue("存档代码已损坏或不完整，请重新完整复制。");
    case savecode::Fault::newer:
      return lang.GetValue("这个存档代码来自更新版本的游戏，请先更新游戏。");
    case savecode::Fault::oversized:
      return lang.GetValue("存档代码太大，不是本游戏的存档。");
    case savecode::Fault::badValues:
    case savecode::Fault::none:
      break;
  }
  return lang.GetValue("存档代码里不是本游戏的存档。");
}

}  // namespace

// Has to run before the first LanguageManager::Instance() call, which fixes the dictionary from
// systemLanguage until a Reset(). A stored language of 0 means no choice was made and leaves the
// system's language; languageGiven outranks a stored choice.
void ApplySavedSettings(platform::Engine& engine, bool languageGiven) {
  // The store is read through the engine the game has just installed.
  NumberManager::notation = static_cast<NumberManager::Style>(SaveSettings::GetNotation());
  const int language = SaveSettings::GetLanguage();
  if (language != 0 && !languageGiven) engine.screen.systemLanguage = SystemLanguageOf(language);
}

SettingsManager::~SettingsManager() {
  if (instance == this) instance = nullptr;
}

void SettingsManager::Awake() { instance = this; }

void SettingsManager::ShowSettingsPanel() {
  const LanguageManager& lang = LanguageManager::Instance();
  platform::SetText(languageValue, lang.language() == "Chinese" ? "中文" : "English");
  platform::SetText(notationValue, NotationKey(NumberManager::notation) + "  " + NotationSample());
  if (MusicManager::instance) {
    MusicManager::instance->ShowMusicBtn();
    MusicManager::instance->ShowMusicEffectBtn();
  }
  // An open statistics page holds texts made in the old language or notation, so it is filled
  // again too.
  if (statsPanel && statsPanel->activeSelf()) ShowStatsPanel();
}

// Called once the new language or notation is in force, since the texts on screen were built with
// the old one. Managers that do not exist yet are passed over.
void SettingsManager::RefreshShownTexts() {
  LocalizationText::RefreshAll();
  if (BusinessManager* bm = BusinessManager::instance) {
    bm->ShowBusinessUI();
    bm->SwitchLvUpType();
  }
  const int theme = SaveData::GetNowType();
  if (CalculationManager* wallet = CalculationManager::instance) {
    wallet->CalculateMoney(BigInteger(), theme);
    wallet->CalculateDia(0);
    wallet->CalculateGold(0);
    wallet->CalculateBoost(1, theme);
    wallet->CalculateAngel(BigInteger(), theme);
  }
}

void SettingsManager::ClickLanguage() {
  const bool chinese = LanguageManager::Instance().language() == "Chinese";
  // The stored choice is 1 for Chinese and 2 for English, the numbers SystemLanguageOf() reads.
  const int choice = chinese ? 2 : 1;
  SaveSettings::SaveLanguage(choice);
  platform::Engine::Get().screen.systemLanguage = SystemLanguageOf(choice);
  // Must come after systemLanguage is set and before any text is fetched: the next Instance() call
  // loads the dictionary for the new language. Without it the old one would stay in use.
  LanguageManager::Reset();
  RefreshShownTexts();
  ShowSettingsPanel();
  // The note on the code panel is translated text, so an open panel is exported again, which also
  // copies a fresh code to the clipboard.
  if (codePanel && codePanel->activeSelf()) ClickExport();
}

void SettingsManager::ClickNotation() {
  // Steps through the three styles and wraps: 0, 1, 2, then (2 + 1) % 3 = 0.
  const int next = (static_cast<int>(NumberManager::notation) + 1) % 3;
  SaveSettings::SaveNotation(next);
  NumberManager::notation = static_cast<NumberManager::Style>(next);
  RefreshShownTexts();
  ShowSettingsPanel();
}

void SettingsManager::ClickExport() {
  // Comes before AllValues() so that the counts it writes are part of the code.
  if (StatsManager::instance) StatsManager::instance->WriteCounts();
  const platform::PreferenceMap* values = platform::Engine::Get().store.AllValues();
  if (!values) return;
  lastCode_ = savecode::Encode(*values);
  if (clipboard) clipboard->SetText(lastCode_);
  // The code runs to a few thousand characters: the panel shows its beginning and length.
  // It has no spaces to wrap at: the panel breaks its lines itself.
  constexpr std::size_t kShown = 240, kLine = 40;
  std::string shown;
  // A code of 100 characters shows as lines of 40, 40 and 20. Longer codes stop after six full
  // lines, and the ellipsis below marks the cut; the clipboard has the whole code.
  for (std::size_t at = 0; at < std::min(lastCode_.size(), kShown); at += kLine) {
    if (at) shown += '\n';
    shown += lastCode_.substr(at, kLine);
  }
  if (lastCode_.size() > kShown) shown += "…";
  platform::SetText(codeText, shown);
  const LanguageManager& lang = LanguageManager::Instance();
  platform::SetText(codeNote, lang.GetValue("存档代码已复制到剪贴板，共") + std::to_string(lastCode_.size()) +
                                  lang.GetValue("个字符。在另一台设备上用“导入存档”读入。"));
  platform::SetActive(codePanel, true);
}

void SettingsManager::CloseCodePanel() { platform::SetActive(codePanel, false); }

void SettingsManager::ClickImport() {
  const std::string code = clipboard ? clipboard->GetText() : std::string();
  savecode::Decoded decoded = savecode::Decode(code);
  if (decoded.fault != savecode::Fault::none) {
    // Drops the values of an earlier import, so a confirmation still to come cannot apply a code
    // other than the last one read.
    pending_.clear();
    ShowMessage(FaultText(decoded.fault));
    return;
  }
  // Nothing is written yet: the values wait here until the player confirms or cancels.
  pending_ = std::move(decoded.values);
  platform::SetText(importSummary, SummaryOf(pending_));
  platform::SetActive(importPanel, true);
}

void SettingsManager::ConfirmImport() {
  platform::SetActive(importPanel, false);
  // Empty after a cancel, a failed decode or an earlier confirmation; going on would replace the
  // save with nothing.
  if (pending_.empty()) return;
  std::string keptAs;
  const bool replaced = platform::Engine::Get().store.ReplaceAll(pending_, keptAs);
  // Cleared whether or not the replacement worked, so another try starts from ClickImport().
  pending_.clear();
  if (!replaced) {
    ShowMessage(LanguageManager::Instance().GetValue("存档没能替换，原来的存档保持不变。"));
    return;
  }
  if (onSaveReplaced) onSaveReplaced();
}

void SettingsManager::CancelImport() {
  pending_.clear();
  platform::SetActive(importPanel, false);
}

void SettingsManager::ShowMessage(const std::string& text) {
  platform::SetText(messageText, text);
  platform::SetActive(messagePanel, true);
}

void SettingsManager::CloseMessage() { platform::SetActive(messagePanel, false); }

void SettingsManager::ShowStatsPanel() {
  // Written first, so the counts read below are up to date.
  if (StatsManager::instance) StatsManager::instance->WriteCounts();
  using C = SaveSettings::Count;
  using A = SaveSettings::Amount;
  auto count = [](C c) { return std::to_string(SaveSettings::GetCount(c)); };
  const BigInteger cash0 = SaveSettings::GetAmount(A::cashEarned0);
  const BigInteger cash1 = SaveSettings::GetAmount(A::cashEarned1);
  const std::string perSecond = LanguageManager::Instance().GetValue("/秒");
  // The order is that of the statValue labels: entry i fills label i, so a new row has to go in at
  // the same place in both.
  const std::array<std::string, kStatCount> values = {
      PlayedText(SaveSettings::GetCount(C::playedSeconds)),
      count(C::taps),
      NumberManager::SwitchNumOf(cash0 + cash1),
      NumberManager::SwitchNumOf(cash0),
      NumberManager::SwitchNumOf(cash1),
      NumberManager::SwitchNumOf(SaveSettings::GetAmount(A::bestIncome)) + perSecond,
      count(C::exchanges),
      NumberManager::SwitchNumOf(SaveSettings::GetAmount(A::angels)),
      count(C::managers),
      count(C::upgrades),
      count(C::videos),
      PlayedText(SaveSettings::GetCount(C::longestAbsence)),
  };
  for (std::size_t i = 0; i < values.size(); ++i) platform::SetText(statValue[i], values[i]);
  platform::SetActive(statsPanel, true);
}

void SettingsManager::CloseStatsPanel() { platform::SetActive(statsPanel, false); }

// Hours are not capped and minutes have two digits: 3725 seconds give 1 hour and 62 % 60 = 2
// minutes, shown as "02". Leftover seconds are dropped, and a negative time counts as zero.
std::string SettingsManager::PlayedText(long long seconds) {
  const LanguageManager& lang = LanguageManager::Instance();
  if (seconds < 0) seconds = 0;
  const long long minutes = seconds / 60 % 60;
  std::string text = std::to_string(seconds / 3600) + lang.GetValue("小时");
  if (minutes < 10) text += '0';
  return text + std::to_string(minutes) + lang.GetValue("分");
}

// One line per played map with its cash and angels, in the notation now chosen, then the time
// played. It reads only the values passed in, so the player sees the save in the code and not the
// running game.
std::string SettingsManager::SummaryOf(const platform::PreferenceMap& values) {
  const LanguageManager& lang = LanguageManager::Instance();
  std::string text;
  for (int t = 0; t < 2; ++t) {
    if (!MapPlayed(values, t)) continue;
    const std::string n = std::to_string(t);
    text += lang.GetValue(t == 0 ? "现代都市" : "古代生活") + ": " + lang.GetValue("现金") + " " +
            NumberManager::SwitchNumOf(AmountIn(values, "PlayerMoney" + n)) + ", " + lang.GetValue("天使") + " " +
            NumberManager::SwitchNumOf(AmountIn(values, "PlayerAngel" + n)) + "\n";
  }
  text += lang.GetValue("游戏时间") + ": " +
          PlayedText(IntIn(values, std::string(SaveSettings::KeyOf(SaveSettings::Count::playedSeconds))));
  return text;
}
