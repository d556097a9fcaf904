#pragma once
#include "app/PlayerBot.h"

namespace app {

// What the bot can buy beyond the business rows, as the features of the scene offer it.
void AddManagerPurchases(Game& game, int theme, std::vector<Purchase>& out);

}  // namespace app
