#pragma once

class Game;
class UIManager;
class TipsManager;
class MusicManager;
class SettingsManager;
class StatsManager;

// The settings screen, opened by the menu's main/menu/card/settings. Its controls:
//   settings/language, settings/notation   switch the language and the number notation
//   settings/music, settings/effects       the audio switches, each with {on,off}
//   settings/stats                         the statistics panel (settings/statsPanel)
//   settings/export                        the save as a code (settings/code)
//   settings/import                        a code from the clipboard: settings/importConfirm
//                                          (card/confirm, card/cancel) or settings/message
// Taps on the businesses are counted for the statistics.
void BuildSettingsScreen(Game& game, UIManager& ui, TipsManager& tips, MusicManager& music, SettingsManager& settings,
                         StatsManager& stats);
