#pragma once

class Game;
class UIManager;
class CareerManager;
class TipsManager;

// The career screen and the menu's career entry. Paths:
//   career/card/disc/badge              the map's badge
//   career/card/{money,career,resets,stars}/value   cash now, career cash, exchanges, stars
//   career/header/back                  the way back
void BuildCareerScreen(Game& game, UIManager& ui, CareerManager& career, TipsManager& tips);
