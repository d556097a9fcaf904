#pragma once
#include "platform/Node.h"

class Game;
class BusinessManager;

// What answers the player beyond the numbers: the "+$" pop-up where a tapped cycle pays and
// the coins flying from it to the cash counter, the celebration of an unlock, and the shake
// and sound of a level-up or unlock tapped without the money for it.
void BuildFeedback(Game& game, platform::Node& main, BusinessManager& businesses);
