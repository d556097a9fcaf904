#pragma once

class Game;
class UIManager;
class AchievementsManager;
class TipsManager;

// The milestone screens and the menu's milestone entry. Paths:
//   achievement/list/content/row<i>       summary row i (0–9 the map's businesses, 10 the
//                                         map-wide track): name, level, arrow/next, kind, reward;
//                                         a tap opens its detail
//   achievement/progress/bar|text         overall progress
//   achievementDetail/grid/content/row<g>/cell<c>   the milestone cells of one track
//   achievementDetail/progress/bar|text   progress of that track
//   achievement/header/back, achievementDetail/header/back   the ways back
void BuildAchievementScreens(Game& game, UIManager& ui, AchievementsManager& achievements, TipsManager& tips);
