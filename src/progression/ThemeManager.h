#pragma once
#include <array>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Moving between the two maps: records the new map, swaps its content, title and background,
// offers what it earned meanwhile and has every map-dependent manager redraw itself.
class ThemeManager : public platform::Behaviour {
 public:
  static inline ThemeManager* instance = nullptr;

  ~ThemeManager() override;
  void Awake() override;

  void SwitchTheme(int theme);
  void ShowThemePanel();

  std::array<platform::Node*, 2> themeObj{};
  std::array<platform::Node*, 2> themeTitle{};
  std::array<platform::Node*, 2> menuTips{};
  std::array<platform::Node*, 2> Bg{};
  std::array<std::string, 2> themeBgSprite{};
  std::array<platform::Node*, 2> themeToken{};
  // Each map's cash on the theme screen, and what it earned while the player was elsewhere.
  std::array<platform::Node*, 2> themeMoneyText{};
  std::array<platform::Node*, 2> themeBankedText{};
};
