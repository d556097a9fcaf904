#pragma once
#include "platform/Node.h"

class Game;
class UFOManager;
class UIManager;

// The three UFOs flying over the main screen (main/UFO cash, main/UFO1 dia, main/UFO2
// direct, below the bottom bar and the menu) and the UFO panel (the "UFO" screen node):
// UFO/card/{money,videoMoney,diaMoney,dia,videoDia,close}.
void BuildUFOLayer(Game& game, platform::Node& main, platform::Node& panelScreen, UIManager& ui, UFOManager& ufo);
