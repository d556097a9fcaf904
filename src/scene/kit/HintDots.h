#pragma once
#include "platform/Node.h"

class Game;
class CalculationManager;
class TipsManager;

// The red dots of the hints, one per map where the hint is per map (the dots a feature already
// put on its entry are used as they are):
//   main/bottom/menu/tips<t>                   menu (lit with the manager or upgrade dot)
//   main/bottom/{manager,upgrade,task}/tips<t> shown only while map t is current
//   main/side/turntable/tips                   prize wheel, one for both maps
// and the map-specific parts of the main screen (its top bars).
void BuildHintDots(Game& game, platform::Node& main, CalculationManager& wallet, TipsManager& tips);
