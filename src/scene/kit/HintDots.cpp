/*
 * Finds or creates the hint dots on the main screen's entries and stores the same nodes in both
 * managers, so either can reach them. A slot that is not found leaves null in its dot's place. The
 * two top bars join the per-map lists.
 */
#include "scene/kit/HintDots.h"

#include <string>

#include "economy/CalculationManager.h"
#include "progression/TipsManager.h"
#include "scene/Game.h"
#include "scene/kit/SceneKit.h"

using platform::Node;

namespace {

// The dot named `name` on a slot: the one its feature made, or a new one.
Node* DotOn(Node* slot, const std::string& name) {
  if (!slot) return nullptr;
  // Reusing a dot of that name keeps a second one from being stacked on the slot.
  if (Node* dot = slot->FindChild(name)) return dot;
  return scene::HintDot(slot, name);
}

void PerMapDots(Game& game, const char* slot, std::array<Node*, 2>& dots) {
  Node* n = game.Find(std::string("main/bottom/") + slot);
  for (int t = 0; t < 2; ++t) dots[static_cast<std::size_t>(t)] = DotOn(n, "tips" + std::to_string(t));
}

}  // namespace

void BuildHintDots(Game& game, Node& main, CalculationManager& wallet, TipsManager& tips) {
  // The menu dots are read from the wallet, so they must be set there before this runs.
  tips.tipsMenu = wallet.tipsMenu;
  PerMapDots(game, "manager", tips.tipsManager);
  PerMapDots(game, "upgrade", tips.tipsUpgrade);
  PerMapDots(game, "task", tips.tipsTask);
  wallet.tipsManager = tips.tipsManager;
  wallet.tipsUpgrade = tips.tipsUpgrade;
  // The wallet gets map 0's task dot alone, while tips holds both.
  wallet.tipsTask = tips.tipsTask[0];
  tips.tipsTurntable = DotOn(game.Find("main/side/turntable"), "tips");
  wallet.tipsTurntable = tips.tipsTurntable;
  for (int t = 0; t < 2; ++t) {
    Node* bar = main.FindChild("top" + std::to_string(t));
    (t == 0 ? tips.Theme0Btn : tips.Theme1Btn).push_back(bar);
  }
}
