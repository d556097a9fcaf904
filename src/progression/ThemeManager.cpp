/*
 * Moves the game to the other map and fills the theme screen. SwitchTheme shows the new map's
 * pending hints, stores the map, swaps the scene nodes and then has each manager that exists
 * redraw itself. ShowThemePanel changes no state and only displays both maps' cash and banked
 * earnings. The saves made during a switch are grouped by one FlushGroup that lives until the
 * method returns.
 */
#include "progression/ThemeManager.h"

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "economy/OffLineManager.h"
#include "persistence/SaveData.h"
#include "progression/AngelManager.h"
#include "progression/TipsManager.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/MusicManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

ThemeManager::~ThemeManager() {
  if (instance == this) instance = nullptr;
}

void ThemeManager::Awake() { instance = this; }

void ThemeManager::SwitchTheme(int theme) {
  // Other values are refused here because theme is used as an index into arrays of two.
  if (theme != 0 && theme != 1) return;
  UIManager* ui = UIManager::instance;
  // Choosing the map already being played only closes the screen; nothing is saved or redrawn.
  if (theme == SaveData::GetNowType()) {
    if (ui) ui->ReturnFormerUI();
    return;
  }
  // One commit for the whole move, the cash redraw below included.
  SaveData::FlushGroup move;
  // The new map's hints first, so they show before anything else is redrawn.
  if (TipsManager* tips = TipsManager::instance) {
    if (SaveData::GetManagerTipsState(theme) == 1) tips->ShowManagerTips(theme);
    if (SaveData::GetUpgradeTipsState(theme) == 1) tips->ShowUpgradeTips(theme);
    if (SaveData::GetTaskTipsState(theme) == 1) tips->ShowTaskTable(theme);
  }
  if (ui) ui->ReturnFormerUI();
  // The map is stored before the redraws below, several of which are given no map argument.
  SaveData::SaveNowType(theme);
  for (platform::Node* bg : Bg)
    if (bg && bg->image()) bg->image()->sprite = themeBgSprite[static_cast<std::size_t>(theme)];
  for (std::size_t i = 0; i < themeObj.size(); ++i) {
    const bool shown = static_cast<int>(i) == theme;
    platform::SetActive(themeObj[i], shown);
    platform::SetActive(themeTitle[i], shown);
    const int t = static_cast<int>(i);
    // The menu dot covers managers and upgrades only, so a pending task hint alone does not light
    // it. The map being left has its dot switched off whatever its stored states are.
    platform::SetActive(menuTips[i],
                        shown && (SaveData::GetManagerTipsState(t) == 1 || SaveData::GetUpgradeTipsState(t) == 1));
  }
  if (OffLineManager::instance) OffLineManager::instance->ShowSwitchThemeGatherUI();
  // This puts out the other map's dots, while the ones lit above for the new map stay on.
  if (TipsManager::instance) TipsManager::instance->SwitchTheme(theme);
  if (BusinessManager* bm = BusinessManager::instance) {
    bm->ShowBusinessUI();
    bm->SwichiLvUpTypeClick1();
  }
  if (MusicManager::instance) MusicManager::instance->PlayMusic();
  // The cooldown of the map just entered decides whether its pending angels show.
  if (AngelManager::instance) AngelManager::instance->CheckExchangeTime();
  if (CalculationManager* wallet = CalculationManager::instance) {
    // -1 is below any count, so the next gain redraws the angel label of this map.
    wallet->angelNum = BigInteger(-1);
    // The two calls cancel out and serve only to redraw. With the gain first, a balance of 0 goes
    // to 1 and back instead of below zero.
    wallet->CalculateMoney(BigInteger(1), theme);
    wallet->CalculateMoney(BigInteger(-1), theme);
  }
  if (WorkerManager::instance) WorkerManager::instance->WorkerSwitchTheme(theme);
  // Reloads the hint markers, since the temporary ones are shared by both maps and still belong to
  // the map just left.
  if (UpgradeManager::instance) UpgradeManager::instance->SwichTheme(theme);
}

void ThemeManager::ShowThemePanel() {
  const int now = SaveData::GetNowType();
  for (std::size_t i = 0; i < themeToken.size(); ++i) {
    const int t = static_cast<int>(i);
    platform::SetActive(themeToken[i], t == now);
    platform::SetText(themeMoneyText[i], NumberManager::SwitchNumOf(SaveData::GetPlayerMoneyValue(t)));
    const std::string banked = SaveData::GetOffLineMoney(t);
    // Banked cash is compared as text, so exactly "0" hides the label. Its old text then stays in
    // place unseen.
    platform::SetActive(themeBankedText[i], banked != "0");
    if (banked != "0") platform::SetText(themeBankedText[i], "+" + NumberManager::SwitchNum(banked));
  }
}
