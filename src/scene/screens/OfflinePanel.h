#pragma once
#include "platform/Node.h"

class Game;
class OffLineManager;

// The offline-earnings panel (inside the "offline" screen node) and the money-collected effect.
void BuildOfflinePanel(Game& game, platform::Node& root, platform::Node& offlineScreen, OffLineManager& offline);
