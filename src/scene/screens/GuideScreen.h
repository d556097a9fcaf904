#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class CalculationManager;
class GuideManager;

// The tutorial layer and the lock covers. Paths:
//   main/guide                 the dark layer (guidePanel); it moves to the top level for the
//                              steps shown over another screen
//   main/guide/<step>          a step's content: bubble/text, hand, and for 0 and 16 bubble/ok;
//                              tapping the content ends the steps from 4 on
//   <entry>/lock               the lock cover of a feature's entry (task, double, time tools,
//                              wheel, rocket, gold, angels, map); tapping it says "未解锁"
// It wraps the handlers of the controls the steps lift, so it is built after every feature.
void BuildGuide(Game& game, platform::Node& main, UIManager& ui, CalculationManager& wallet, GuideManager& guide);
