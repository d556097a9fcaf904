#pragma once
#include "platform/Node.h"

class Game;
class SaveNotice;

// The save's banner and its damaged-save message, over everything else on screen.
void BuildSaveNotices(Game& game, platform::Node& root, SaveNotice& notice);
