#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Clipboard.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "platform/store/PreferenceValues.h"

// Puts the choices stored in the save to work before anything is built: the number notation,
// and the language chosen in the settings over the system's (unless one was asked for this run).
// `engine` is the one installed.
void ApplySavedSettings(platform::Engine& engine, bool languageGiven);

// The settings screen: language, number notation, the audio switches (MusicManager's), the
// statistics, and the save as a code to carry to another machine.
class SettingsManager : public platform::Behaviour {
 public:
  static inline SettingsManager* instance = nullptr;
  // The rows of the statistics panel, top to bottom.
  enum Stat {
    kTimePlayed,
    kTaps,
    kCashTotal,
    kCashMap0,
    kCashMap1,
    kBestIncome,
    kExchanges,
    kAngels,
    kManagers,
    kUpgrades,
    kVideos,
    kLongestAbsence,
    kStatCount
  };

  ~SettingsManager() override;
  void Awake() override;

  // Fills the screen's values; bound to the menu's settings entry.
  void ShowSettingsPanel();
  // 中文 ↔ English, at once and remembered.
  void ClickLanguage();
  // Letters → scientific → engineering → letters, at once and remembered.
  void ClickNotation();
  // The save as a code: on the clipboard and shown.
  void ClickExport();
  void CloseCodePanel();
  // Reads a code from the clipboard and shows what it holds, or why it cannot be used.
  void ClickImport();
  // Replaces the save by the code's, keeping the replaced one beside it, and starts again.
  void ConfirmImport();
  void CancelImport();
  void CloseMessage();
  void ShowStatsPanel();
  void CloseStatsPanel();

  // Writes every amount and text on screen again (another notation or language).
  static void RefreshShownTexts();

  platform::Node* languageValue = nullptr;
  platform::Node* notationValue = nullptr;
  platform::Node* codePanel = nullptr;
  platform::Node* codeText = nullptr;
  platform::Node* codeNote = nullptr;
  platform::Node* importPanel = nullptr;
  platform::Node* importSummary = nullptr;
  platform::Node* messagePanel = nullptr;
  platform::Node* messageText = nullptr;
  platform::Node* statsPanel = nullptr;
  std::array<platform::Node*, kStatCount> statValue{};

  std::shared_ptr<platform::Clipboard> clipboard;
  // Called once an imported save has replaced the one played.
  std::function<void()> onSaveReplaced;

  // "3 h 05 min" / "3小时05分".
  static std::string PlayedText(long long seconds);
  // What a save holds, line by line: each map's cash and angels, and the time played.
  static std::string SummaryOf(const platform::PreferenceMap& values);

 private:
  void ShowMessage(const std::string& text);
  platform::PreferenceMap pending_;
  std::string lastCode_;
};
