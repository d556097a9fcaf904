#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class CalculationManager;

// The main screen's back layers: theme backgrounds and the top bar of counters. The business
// lists go on top of them under "main/list/<theme>".
platform::Node* BuildMainScreen(Game& game, platform::Node& root, UIManager& ui, CalculationManager& wallet);
// The layers in front of the lists: the bottom bar and the menu.
void BuildMainScreenFront(Game& game, platform::Node& main, UIManager& ui, CalculationManager& wallet);
