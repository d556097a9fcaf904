/*
 * Builds the profit-boost screen: a card with the current multiplier, three offers side by side
 * and one shared buy button. Tapping an offer only passes its index to BoostManager; the purchase
 * is a separate call from the buy button. The builder also hands the manager the nodes for the dia
 * count, the multiplier and the offer marks.
 */
#include <string>

#include "boosters/BoostManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/BoosterScreens.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

constexpr float kOfferY = 0;
constexpr platform::Vec2 kOfferSize{310, 420};

void BuildOffer(Node* screen, BoostManager& boosts, int i) {
  const BoostManager::Offer& offer = BoostManager::kOffers[static_cast<std::size_t>(i)];
  // Offers 0, 1 and 2 sit at x -340, 0 and 340. With cards 310 wide that leaves gaps of 30, and
  // the marks, 24 wider, still keep 6 between them.
  Node* slot = Box(screen, "offer" + std::to_string(i), {-340.f + 340.f * static_cast<float>(i), kOfferY}, kOfferSize);
  Node* mark = Panel(slot, "selected", {0, 0}, {kOfferSize.x + 24, kOfferSize.y + 24}, "round:52", theme::Gold());
  // The mark spans the whole slot, so it must not catch the taps meant for the card's button.
  mark->image()->raycastTarget = false;
  Node* tick = Panel(mark, "tick", {kOfferSize.x / 2 - 4, -kOfferSize.y / 2 + 4}, {70, 70}, "circle", theme::Green());
  tick->image()->raycastTarget = false;
  Glyph(tick, "icon", {0, 0}, 40, "✔", theme::White());
  // Stored under the offer's own index, the same one the card's handler passes to GetBoostIndex.
  boosts.offerMark[static_cast<std::size_t>(i)] = mark;
  Node* card = ButtonNode(slot, "button", {0, 0}, kOfferSize, "round:44", theme::Card(),
                          [&boosts, i] { boosts.GetBoostIndex(i); });
  Glyph(card, "icon", {0, -110}, 120, "📈", theme::Accent(0));
  Node* factor = Text(card, "factor", {0, 30}, {280, 110}, "x" + std::to_string(offer.factor), 92, theme::Ink());
  factor->label()->bold = true;
  Node* price = Panel(card, "price", {0, 145}, {230, 76}, "round:38", Rgb(0x7b61ff));
  price->image()->raycastTarget = false;
  Glyph(price, "icon", {-70, 0}, 46, "💎", theme::White());
  Text(price, "dia", {24, 0}, {140, 64}, std::to_string(offer.dia), 42, theme::White())->label()->bold = true;
}

}  // namespace

void BuildBoostScreen(Game& game, Node& screen, UIManager& ui, BoostManager& boosts) {
  ScreenFrame(game, screen, ui, "利润加成", "📈");
  boosts.diaNum = BarChip(&screen, "dia", 330, "💎", theme::Dia());

  Node* now = Panel(&screen, "now", {0, -470}, {1000, 300}, "round:44", theme::Card());
  now->image()->raycastTarget = false;
  LocalizedText(game, now, "title", {0, -85}, {900, 60}, "当前加成", 42, Rgb(0x6b5a45));
  boosts.nowMultiple = Text(now, "nowMultiple", {0, 15}, {900, 130}, "x1", 120, theme::Accent(0));
  boosts.nowMultiple->label()->bold = true;
  LocalizedText(game, now, "detail", {0, 105}, {900, 50}, "永久提升本地图所有产业的利润", 34, Rgb(0x6b5a45));

  for (int i = 0; i < 3; ++i) BuildOffer(&screen, boosts, i);
  IconButton(game, &screen, "buy", {0, 400}, {560, 150}, theme::Green(), "💎", Key("购买"),
             [&boosts] { boosts.BoostClick(); });

  // Looked up once and kept by the handler, so the main screen's menu must be built before this
  // runs. The handler hides the menu first, so it is not still open when the player comes back.
  platform::Node* menu = game.Find("main/menu");
  WireSlot(game, "main/menu/card/boost", [&ui, menu] {
    platform::SetActive(menu, false);
    ui.SwitchUI(static_cast<int>(UIType::boost));
  });
}
