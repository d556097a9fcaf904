#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class AdaptationManager;

// Tells the layout manager what the main screen is made of: what hangs from the top, what
// stands on the bottom, what stretches, and what the shape correction moves. The two theme
// backgrounds go into main/backdrop, the layer the correction zooms.
void BuildAdaptation(Game& game, platform::Node& main, UIManager& ui, AdaptationManager& adaptation);
