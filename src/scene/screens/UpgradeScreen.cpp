/*
 * Builds the upgrade shop: a backdrop per map, two tabs, a scrolling list with a fixed number of
 * row slots, and one extra row paid in dia. UpgradeManager receives the nodes in arrays indexed by
 * slot, and the buttons call back into it with the slot number. Both tabs use the same rows, each
 * of which carries a cash and an angel price marker. Nodes made later lie over earlier ones, so
 * the order of building decides what covers what.
 */
#include "scene/screens/UpgradeScreen.h"

#include <string>

#include "economy/BusinessCatalogue.h"
#include "economy/CalculationManager.h"
#include "platform/Layout.h"
#include "progression/UpgradeManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/PurchaseScreen.h"
#include "scene/kit/ListStyle.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

constexpr float kTabsHeight = 150;
constexpr float kListTop = kPurchaseListTop + kTabsHeight;
// The list fills what is left of the 1920 high layout below the tabs.
constexpr float kListHeight = 1920 - kListTop;
// The rows serve both maps, so they keep one neutral look.
const ListStyle kRow = ListStyleOf(0);

Node* Card(Node* row) {
  Node* card = Panel(row, "card", {0, 0}, {1020, 218}, "round:36", theme::Card());
  card->image()->raycastTarget = false;
  return card;
}

// A price marker over the buy button; the angel one tints the button in the angels' colour.
Node* Marker(Node* button, const std::string& name, const std::string& glyph, platform::Color iconColor,
             const platform::Color* tint = nullptr) {
  // As large as the buy button and centred on it, so the tint hides the button's own colour
  // completely. The tint takes no taps, which leaves them to the button underneath.
  Node* marker = Box(button, name, {0, 0}, {340, 132});
  if (tint) Panel(marker, "tint", {0, 0}, {340, 132}, "round:34", *tint)->image()->raycastTarget = false;
  Glyph(marker, "icon", {-122, 0}, 62, glyph, iconColor);
  return marker;
}

Node* PriceLabel(Node* marker) {
  Node* price = Text(marker, "price", {34, 0}, {250, 80}, "", 44, kRow.buttonInk);
  price->label()->bold = true;
  return price;
}

// Fills entry i of each of the manager's row arrays, so those arrays need at least kRowSlots
// entries. The row is made at {0, 0}; its place in the list is not decided here.
void BuildRow(Game& game, Node* content, UpgradeManager& m, int i) {
  const auto k = static_cast<std::size_t>(i);
  Node* row = Box(content, std::to_string(i), {0, 0}, {1080, UpgradeManager::kRowHeight});
  Card(row);
  Node* iconBg = Panel(row, "iconBg", {-400, 0}, {172, 172}, "circle", kRow.iconBg);
  iconBg->image()->raycastTarget = false;
  // A question mark stands here at first; the real pictures are prepared per track in SetLooks.
  m.upgradeImage[k] = Panel(iconBg, "icon", {0, 0}, {112, 112}, "glyph:?", kRow.icon);
  m.upgradeImage[k]->image()->raycastTarget = false;
  Glyph(iconBg, "arrow", {62, 58}, 64, "⏫", theme::Gold());
  m.upgradeName[k] = Text(row, "name", {-75, 0}, {410, 120}, "", 44, theme::Ink(), TextAlign::Left);
  m.upgradeName[k]->label()->bold = true;

  // One buy button; the tab decides which price marker it shows.
  Node* buy = ButtonNode(row, "buy", {320, 0}, {340, 132}, "round:34", kRow.cashButton, [&m, i] { m.Upgrade(i); });
  Node* cash = Marker(buy, "cash", "💰", theme::Gold());
  m.moneyNum[k] = PriceLabel(cash);
  Node* angel = Marker(buy, "angel", "👼", Rgb(0xfff2b0), &kRow.angelButton);
  m.angelNum[k] = PriceLabel(angel);
  // A new row shows its cash price. The two markers lie on the same spot, so one must be hidden
  // when the other is shown.
  angel->SetActive(false);
  m.money[k] = cash;
  m.angel[k] = angel;
  m.buyButton[k] = buy;

  // Last, so it lies over the button.
  m.cantBuy[k] = Panel(row, "cantBuy", {0, 0}, {1020, 218}, "round:36", {0, 0, 0, kCantBuyAlpha});
  // Unlike the overlay of the dia row, this one keeps its raycastTarget, so while it is shown it
  // holds taps back from the buy button.
  m.cantBuy[k]->SetActive(false);
  // Made after cantBuy and just as large, so a bought row shows the green cover even if both are
  // active.
  Node* bought = Panel(row, "bought", {0, 0}, {1020, 218}, "round:36", Rgb(0x2fa85a));
  Glyph(bought, "mark", {-300, 0}, 90, "✔", theme::White());
  LocalizedText(game, bought, "label", {60, 0}, {560, 90}, "已购买", 52, theme::White())->label()->bold = true;
  bought->SetActive(false);
  m.upgradeBought[k] = bought;
  m.upgradeGroup[k] = row;
}

// This row has one fixed price and one currency, so it needs neither price markers nor a place in
// the slot arrays. The manager keeps its group and its cantBuy overlay.
void BuildDiaRow(Game& game, Node* content, UpgradeManager& m) {
  Node* row = Box(content, "dia", {0, 0}, {1080, UpgradeManager::kRowHeight});
  Card(row);
  Node* iconBg = Panel(row, "iconBg", {-400, 0}, {172, 172}, "circle", Rgb(0xd9f4ff));
  iconBg->image()->raycastTarget = false;
  Glyph(iconBg, "icon", {0, 0}, 112, "💎", Rgb(0x1b8fc4));
  LocalizedText(game, row, "name", {-75, 0}, {410, 120}, "全部业务收益x27", 44, theme::Ink(), TextAlign::Left)
      ->label()
      ->bold = true;
  Node* buy = ButtonNode(row, "buy", {320, 0}, {340, 132}, "round:34", Rgb(0x7b61ff), [&m] { m.DiaUpgrade(); });
  Glyph(buy, "icon", {-122, 0}, 62, "💎", theme::Dia());
  Text(buy, "price", {34, 0}, {250, 80}, std::to_string(UpgradeManager::kDiaPrice), 44, theme::White())->label()->bold =
      true;
  // Only a look: with too few dia the button still answers, with the way to get more.
  m.diaCantBuy = Panel(row, "cantBuy", {0, 0}, {1020, 218}, "round:36", {0, 0, 0, kCantBuyAlpha});
  m.diaCantBuy->image()->raycastTarget = false;
  m.diaCantBuy->SetActive(false);
  m.diaGroup = row;
}

// Returns the dark cover and not the tab itself, since the cover is the part that changes with the
// selection: shown on the tab that is not selected, hidden on the other.
Node* Tab(Game& game, Node* tabs, const std::string& name, float x, const std::string& glyph, const std::string& key,
          platform::Color color, std::function<void()> onClick) {
  Node* tab = ButtonNode(tabs, name, {x, 0}, {500, 112}, "round:56", color, std::move(onClick));
  Glyph(tab, "icon", {-150, 0}, 64, glyph, theme::White());
  LocalizedText(game, tab, "label", {40, 0}, {320, 80}, key, 44, theme::White())->label()->bold = true;
  // The look of the tab that is not selected.
  Node* unclicked = Panel(tab, "unclicked", {0, 0}, {500, 112}, "round:56", Rgb(0x000000, 0.45f));
  // The cover lies over the whole tab, so it has to let taps through, or an unselected tab could
  // not be chosen.
  unclicked->image()->raycastTarget = false;
  return unclicked;
}

void SetLooks(UpgradeManager& m) {
  // Tracks 0 to 9 and track 20 take the icon colour of map 0, the others that of map 1: k = 4 and
  // k = 20 get style 0, k = 14 gets style 1. The loop reads one glyph per track, so kTrackGlyphs
  // must cover kTrackCount entries.
  for (std::size_t k = 0; k < BusinessManager::kTrackCount; ++k) {
    const bool city = k < 10 || k == 20;
    m.upgradeSprite[k] = {std::string("glyph:") + business::kTrackGlyphs[k], ListStyleOf(city ? 0 : 1).icon};
  }
}

}  // namespace

void BuildUpgradeScreen(Game& game, UIManager& ui, CalculationManager& wallet, UpgradeManager& upgrades) {
  Node* screen = ui.UIPanel[static_cast<int>(UIType::upgrade)];
  SetLooks(upgrades);
  for (int t = 0; t < 2; ++t) {
    // Both looks fill the screen and are made before the tabs and the list, so they stay behind
    // them. Map 0's look is the one shown at first.
    Node* look = Box(screen, std::to_string(t), {0, 0}, {1080, 1920});
    PurchaseHeader header = BuildPurchaseBackdrop(look, t);
    upgrades.playerMoneyText[static_cast<std::size_t>(t)] = header.money;
    upgrades.playerAngelText[static_cast<std::size_t>(t)] = header.angels;
    upgrades.themeLook[static_cast<std::size_t>(t)] = look;
    look->SetActive(t == 0);
  }

  // Positions are measured from the screen's centre with y growing downwards, while the list
  // constants count from the top. Adding half the height gives the band's middle, and subtracting
  // 960, half of 1920, moves it to centre coordinates.
  Node* tabs = Box(screen, "tabs", {0, kPurchaseListTop + kTabsHeight / 2 - 960}, {1080, kTabsHeight});
  upgrades.moneyUnclicked =
      Tab(game, tabs, "cash", -265, "💰", "现金", kRow.cashButton, [&upgrades] { upgrades.ShowMoneyUpgradePanel(); });
  upgrades.angelUnclicked =
      Tab(game, tabs, "angel", 265, "👼", "天使", kRow.angelButton, [&upgrades] { upgrades.ShowAngelUpgradePanel(); });

  // Same conversion as for the tabs; the lower edge comes out at kListTop + kListHeight - 960 =
  // 960, the bottom of the screen.
  Node* view = Box(screen, "list", {0, kListTop + kListHeight / 2 - 960}, {1080, kListHeight});
  Node* content = Box(view, "content", {0, 0}, {1080, 0});
  view->AddScrollView(content);
  for (int i = 0; i < UpgradeManager::kRowSlots; ++i) BuildRow(game, content, upgrades, i);
  BuildDiaRow(game, content, upgrades);
  // Runs after the rows have been added, so the scroll is applied to a filled content node.
  platform::ApplyScroll(*view);
  upgrades.upgradeScroll = view;
  BuildPurchaseTitle(game, screen, ui, "升级商店");
  // Uses the same kListTop as the layout above. Both must change together, or refitting the screen
  // would put the list at a different height.
  upgrades.fitScreen = [screen] { FitPurchaseScreen(*screen, kListTop); };

  // The bottom bar's entry opens the screen; its dots are the wallet's upgrade hints.
  if (Node* slot = game.Find("main/bottom/upgrade")) {
    slot->button()->onClick = [&ui] { ui.SwitchUI(static_cast<int>(UIType::upgrade)); };
    // The dots exist only if the slot does; without it the wallet's tipsUpgrade entries are left
    // as they were.
    for (int t = 0; t < 2; ++t)
      wallet.tipsUpgrade[static_cast<std::size_t>(t)] = HintDot(slot, "tips" + std::to_string(t));
    slot->SetActive(true);
  }
}
