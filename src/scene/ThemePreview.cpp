/*
 * Switches the main screen to one map by setting node visibility, scenery and titles directly,
 * then has the managers that exist refresh their part. Managers may be missing, and their steps
 * are then skipped.
 */
#include "scene/ThemePreview.h"

#include <string>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "progression/ThemeManager.h"
#include "progression/TipsManager.h"
#include "scene/Game.h"

void PreviewTheme(Game& game, int theme) {
  // The choice goes through SaveData, so a preview changes more than the nodes.
  SaveData::SaveNowType(theme);
  for (int t = 0; t < 2; ++t) {
    platform::SetActive(game.Find("main/backdrop/background" + std::to_string(t)), t == theme);
    platform::SetActive(game.Find("main/top" + std::to_string(t)), t == theme);
  }
  // The map's scenery and title as the move between maps sets them, without its offers.
  if (ThemeManager* themes = ThemeManager::instance) {
    // theme indexes the sprites unchecked, so it must be 0 or 1.
    for (platform::Node* bg : themes->Bg)
      if (bg && bg->image()) bg->image()->sprite = themes->themeBgSprite[static_cast<std::size_t>(theme)];
    for (std::size_t i = 0; i < themes->themeTitle.size(); ++i)
      platform::SetActive(themes->themeTitle[i], static_cast<int>(i) == theme);
  }
  if (TipsManager::instance) TipsManager::instance->SwitchTheme(theme);
  if (BusinessManager::instance) BusinessManager::instance->ShowBusinessUI();
}
