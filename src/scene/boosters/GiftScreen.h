#pragma once
#include "platform/Node.h"

class Game;
class GiftManager;

// The sign-in calendar (inside the "gift" screen node) and its entry on the main screen.
// Paths: gift/card/day<i> (i = 0–6) with icon, cover and done; gift/take/card/{gift1,giftNum1,
// gift2,giftNum2,watch,close}; main/side/gift with its hint dot main/side/gift/tips.
void BuildGiftScreen(Game& game, platform::Node& screen, GiftManager& gifts);
