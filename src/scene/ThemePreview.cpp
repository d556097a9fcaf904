#include "scene/ThemePreview.h"

#include <string>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "progression/TipsManager.h"
#include "scene/Game.h"

void PreviewTheme(Game& game, int theme) {
  SaveData::SaveNowType(theme);
  for (int t = 0; t < 2; ++t) {
    platform::SetActive(game.Find("main/backdrop/background" + std::to_string(t)), t == theme);
    platform::SetActive(game.Find("main/top" + std::to_string(t)), t == theme);
  }
  if (TipsManager::instance) TipsManager::instance->SwitchTheme(theme);
  if (BusinessManager::instance) BusinessManager::instance->ShowBusinessUI();
}
