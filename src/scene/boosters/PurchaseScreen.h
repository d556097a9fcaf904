#pragma once
#include <string>

#include "platform/Node.h"

class Game;
class UIManager;

// What the manager and upgrade screens share: the map's background, a top bar with the
// map's cash and angels, and a title with the way back.
namespace scene {

inline constexpr float kPurchaseBarHeight = 300;
inline constexpr float kPurchaseListTop = kPurchaseBarHeight;
inline constexpr float kPurchaseListHeight = 1920 - kPurchaseListTop;

struct PurchaseHeader {
  platform::Node* money = nullptr;
  platform::Node* angels = nullptr;
};

// The background and top bar of map t under parent; returns the counter labels.
PurchaseHeader BuildPurchaseBackdrop(platform::Node* parent, int t);
// The title and back button, over both maps' bars: "<screen>/title", "<screen>/back".
void BuildPurchaseTitle(Game& game, platform::Node* screen, UIManager& ui, const std::string& titleKey);

// Lays a purchase screen out on its panel's current size (the canvas may be taller or wider
// than the design): backgrounds fill it, bars, title and tabs keep to the top and the lists
// take the height from listTop down.
void FitPurchaseScreen(platform::Node& screen, float listTop);

}  // namespace scene
