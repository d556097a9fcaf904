#pragma once
#include <string>

#include "sim/PlayerBot.h"

namespace app {

// Whether a player could press the control: shown, enabled, and what a finger at its centre
// meets is the control itself, not a cover or a panel above it. A control its list has
// scrolled away counts when nothing of its own covers it and the list itself is not covered:
// a player scrolls to it.
bool CanPress(Game& game, const platform::Node* n);
// Presses the control at `path` as a player would: only when CanPress allows. True when it clicked.
bool Press(Game& game, std::string_view path);
bool Press(Game& game, const platform::Node* n);

// Presses the way back of a shown screen or panel: its first shown "back" or "close" button.
bool ClickWayBack(Game& game, platform::Node& screen);

// One step of claiming what the task screen holds: opens it, presses a claimable task, box or
// reward overlay, and leaves when nothing is left. True while the bot is busy there.
bool ClaimTasksStep(Game& game);

// On the sign-in screen: takes the day's gift by video when one is due. True when it took one.
bool TakeGift(Game& game);

// Exchanges the pending angels with a reset when that at least doubles the angel factor of the
// map; with `video` the claim is the video's (a fifth more). True when it exchanged.
// The theme's profit in percent with `angels` held: 100 plus each angel's percentage.
platform::BigInteger AngelBonusPercent(int theme, const platform::BigInteger& angels);
// Whether exchanging now would at least double the theme's angel factor, the cooldown aside.
bool ExchangeWouldDouble(int theme);
bool ExchangeAngelsIfWorth(Game& game, int theme, bool video);

// Moves to the other map through the map screen; true when the map shown is `theme`.
bool MoveToMap(Game& game, int theme);

// Takes what costs neither a video nor dia: taps a UFO that flies by (the cash and dia ones
// count towards the day's task; their panel is left to close), opens the money boxes once a
// row runs by itself, and spends ten gold on the ×8 buff of the row that earns most.
// Says what it took ("UFO", "money box", "gold buff 3"), empty when nothing.
std::string TakeFreeRewards(Game& game, int theme);

// Takes the rocket and double profit by video when none is running (the host's videos
// answer at once).
void TakeFreeBoosts(Game& game, int theme);

}  // namespace app
