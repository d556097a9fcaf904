/*
 * Builds the modal offer that sells a pack of money boxes for diamonds, and wires the top bar's
 * money-box counter. Buying, closing and the counter tap all go to ToolManager, and the panel is
 * also added to UIManager's list of main-panel children.
 */
#include "boosters/ToolManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/BoosterScreens.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

void BuildMoneyBoxPanel(Game& game, Node& root, UIManager& ui, ToolManager& tools) {
  Node* card = ModalCard(game, root, "moneyBoxOffer", {860, 900}, "存钱罐", [&tools] { tools.CloseMoneyBoxPanel(); });
  Node* halo = Panel(card, "halo", {0, -170}, {300, 300}, "circle", Rgb(0xffd6e0));
  halo->image()->raycastTarget = false;
  Glyph(halo, "icon", {0, 0}, 200, "🐷", Rgb(0xff7a9c));
  Node* pack =
      Text(card, "pack", {0, 40}, {760, 90}, "x" + std::to_string(ToolManager::kMoneyBoxPackSize), 76, theme::Ink());
  pack->label()->bold = true;
  LocalizedText(game, card, "detail", {0, 130}, {760, 70}, "每个存钱罐含3小时收益", 38, Rgb(0x6b5a45));
  IconButton(game, card, "buy", {0, 290}, {460, 130}, Rgb(0x7b61ff), "💎",
             Plain(std::to_string(ToolManager::kMoneyBoxPackPrice)), [&tools] { tools.BuyMoneyBox(); });
  // ModalCard returns the inner card. Its parent is the complete panel, so that is the node both
  // managers need in order to show or hide all of it.
  Node* panel = card->parent();
  tools.moneyBoxPanel = panel;
  ui.mainPanelChildPanel.push_back(panel);

  // The money-box counter of the top bar opens a box, or this offer when none is left.
  WireSlot(game, "main/counters/moneyBoxChip", [&tools] { tools.MoneyBoxButtonClick(); });
}
