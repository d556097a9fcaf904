#pragma once
#include "platform/Node.h"

class Game;
class TurnTableManager;

// The prize wheel (inside the "turntable" screen node) and its entry on the main screen.
// Paths: turntable/card/wheel (the spinning wheel, sectors 0–5 clockwise from the pointer),
// turntable/card/{diaSpin,videoSpin,cooling,lastTime}, turntable/result/card/{prize,amount,collect},
// main/side/turntable with its hint dot main/side/turntable/tips.
void BuildTurnTableScreen(Game& game, platform::Node& screen, TurnTableManager& wheel);
