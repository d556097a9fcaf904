#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class ToolManager;
class BoostManager;
class ExchangeManager;

// The booster screens and panels; each builder also wires its entry slots on the main screen.
// The time-tools screen fills the stack's "timeTools" screen node.
void BuildTimeToolsScreen(Game& game, platform::Node& screen, UIManager& ui, ToolManager& tools);
// The money-box offer, over whatever screen is shown.
void BuildMoneyBoxPanel(Game& game, platform::Node& root, UIManager& ui, ToolManager& tools);
// The rocket and double-profit panels, opened from the strip below the business list.
void BuildBoostTimePanels(Game& game, platform::Node& root, UIManager& ui, ToolManager& tools);
// The profit-boost screen, in the stack's "boost" screen node.
void BuildBoostScreen(Game& game, platform::Node& screen, UIManager& ui, BoostManager& boosts);
// The gold-exchange screen, in the stack's "exchange" screen node.
void BuildExchangeScreen(Game& game, platform::Node& screen, UIManager& ui, ExchangeManager& exchange);
