#pragma once
#include "platform/Node.h"

class Game;
class UIManager;
class MusicManager;
class RateManager;

// The music and effects switches (on the settings screen), the menu's rate entry and the
// rate prompt. Paths:
//   settings/music/{on,off}            the music switch and its two states (musicBtn)
//   settings/effects/{on,off}          the effects switch (musicEffectBtn)
//   main/menu/card/rate                opens the rate prompt
//   rate                               the prompt: card/slider/star<k>/gray (grayStar),
//                                      card/close and card/later (close, close1)
// Wires the rows "music" and "effects" of `parent`.
void BuildAudioSwitches(Game& game, platform::Node& parent, MusicManager& music);
void BuildRatePanel(Game& game, UIManager& ui, RateManager& rate);
