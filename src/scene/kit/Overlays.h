#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class PopTextTipsManager;

// Screens reached through the stack (empty frames until their features fill them), the
// dia panel and the toast, drawn over everything else.
void BuildScreenPanels(Game& game, platform::Node& root, UIManager& ui);
void BuildGetDiaPanel(Game& game, platform::Node& root, UIManager& ui);
void BuildToast(platform::Node& root, PopTextTipsManager& toasts);
