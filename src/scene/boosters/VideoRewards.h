#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class VexManager;

// The dia reward's animation, the dispatch's references and the menu's feedback control.
void BuildVideoRewards(Game& game, platform::Node& root, UIManager& ui, VexManager& videos);
