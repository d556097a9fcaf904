#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class ThemeManager;
class TipsManager;

// The theme screen and the main screen's map button. Paths:
//   theme/card<t>            the card of map t (taps SwitchTheme(t)): preview, name, money,
//                            banked (earnings waiting there), token (shown on the current map)
//   theme/header/back        the way back
//   main/list/<t>/business/title   each map's title above its first row
void BuildThemeScreen(Game& game, platform::Node& main, UIManager& ui, ThemeManager& themes, TipsManager& tips);
