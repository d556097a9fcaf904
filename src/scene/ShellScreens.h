#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class MusicManager;
class RateManager;

// The menu's music, effects and rate entries, and the rate prompt. Paths:
//   main/menu/card/music/{on,off}      the music switch and its two states (musicBtn)
//   main/menu/card/effects/{on,off}    the effects switch (musicEffectBtn)
//   main/menu/card/rate                opens the rate prompt
//   rate                               the prompt: card/slider/star<k>/gray (grayStar),
//                                      card/close and card/later (close, close1)
void BuildAudioSwitches(Game& game, platform::Node& main, MusicManager& music);
void BuildRatePanel(Game& game, UIManager& ui, RateManager& rate);
