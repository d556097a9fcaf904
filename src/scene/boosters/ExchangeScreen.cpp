/*
 * Builds the screen that trades cash or diamonds for medals, together with the menu entry that
 * opens it. Nodes whose look changes later are handed to ExchangeManager through its fields, and
 * the buttons call back into that same manager, so no amount or price is worked out here. The
 * callbacks keep references to the manager and to the UI manager, so both must outlive the nodes.
 */
#include <string>

#include "boosters/ExchangeManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/BoosterScreens.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

// Used both to place the cash card and as bottleBgRest, so the rest position the manager holds is
// the one the card was built at.
constexpr platform::Vec2 kCashCardPos{0, -230};

// Only x varies, because the button sits on the middle line of its parent. At x 205 a 130-wide
// button ends at 270, just inside the 560-wide stepper's edge at 280.
Node* StepButton(Node* parent, const char* name, float x, const char* glyph, std::function<void()> onClick) {
  Node* b = ButtonNode(parent, name, {x, 0}, {130, 130}, "circle", theme::Accent(0), std::move(onClick));
  Glyph(b, "icon", {0, 0}, 70, glyph, theme::White());
  return b;
}

}  // namespace

void BuildExchangeScreen(Game& game, Node& screen, UIManager& ui, ExchangeManager& exchange) {
  ScreenFrame(game, screen, ui, "兑换金牌", "🏅");
  exchange.goldNowText = BarChip(&screen, "gold", 330, "🏅", theme::Gold());

  Node* cash = Panel(&screen, "cash", kCashCardPos, {1000, 880}, "round:44", theme::Card());
  cash->image()->raycastTarget = false;
  exchange.bottleBg = cash;
  exchange.bottleBgRest = kCashCardPos;
  LocalizedText(game, cash, "title", {0, -370}, {900, 70}, "用现金兑换金牌", 46, theme::Ink())->label()->bold = true;
  Node* medal = Panel(cash, "medal", {0, -210}, {220, 220}, "circle", Rgb(0xfff0c2));
  medal->image()->raycastTarget = false;
  Glyph(medal, "icon", {0, 0}, 150, "🏅", Rgb(0xc98a00));
  exchange.goldParticle = RewardEffect(medal, "effect", {420, 420}, Rgb(0xffd54f, 0.95f));

  Node* stepper = Panel(cash, "stepper", {0, -20}, {560, 150}, "round:75", Rgb(0x000000, 0.06f));
  stepper->image()->raycastTarget = false;
  StepButton(stepper, "minus", -205, "➖", [&exchange] { exchange.Reduce(); });
  StepButton(stepper, "plus", 205, "➕", [&exchange] { exchange.AddExchangeNum(); });
  // The inner edges of the two step buttons are at -140 and 140, so a 240-wide count leaves 20
  // free on each side.
  exchange.goldWantToExchangeText = Text(stepper, "count", {0, 0}, {240, 120}, "1", 80, theme::Ink());
  exchange.goldWantToExchangeText->label()->bold = true;

  // The price sits on its own dark plate, readable in white or red whether or not the
  // button below is covered.
  Node* price = Panel(cash, "price", {0, 130}, {700, 100}, "round:50", Rgb(0x1b2a44));
  price->image()->raycastTarget = false;
  Glyph(price, "icon", {-290, 0}, 64, "💰", theme::Gold());
  exchange.moneyNeedText = Text(price, "moneyNeed", {30, 0}, {560, 90}, "$0", 58, theme::White());
  exchange.moneyNeedText->label()->bold = true;
  Node* exchangeButton = ButtonNode(cash, "exchange", {0, 310}, {560, 140}, "round:70", theme::Green(),
                                    [&exchange] { exchange.Exchange(); });
  LocalizedText(game, exchangeButton, "label", {0, 0}, {500, 90}, "兑换", 56, theme::White())->label()->bold = true;
  // A child of the button with the same size, so it covers the whole face and moves with it. It
  // starts hidden, and the manager gets both nodes.
  Node* cover = Panel(exchangeButton, "cantExchange", {0, 0}, {560, 140}, "round:70", Rgb(0x6b6b6b, 0.85f));
  cover->SetActive(false);
  exchange.cantExchange = cover;
  exchange.exchangeButton = exchangeButton;

  Node* dia = Panel(&screen, "dia", {0, 470}, {1000, 280}, "round:44", theme::Card());
  dia->image()->raycastTarget = false;
  LocalizedText(game, dia, "title", {-190, -70}, {560, 60}, "用钻石兑换金牌", 42, theme::Ink());
  Node* deal = Text(dia, "deal", {-190, 30}, {560, 90}, "", 64, theme::Ink());
  // Composed from the manager's constants, so the offer shown follows a change of price or amount
  // there.
  deal->label()->text =
      "💎" + std::to_string(ExchangeManager::kDiaPrice) + "  ➜  🏅" + std::to_string(ExchangeManager::kDiaGold);
  deal->label()->bold = true;
  IconButton(game, dia, "buy", {290, 0}, {380, 130}, Rgb(0x7b61ff), "💎", Key("兑换"),
             [&exchange] { exchange.ClickDia(); });

  // Looked up once, while building: the main menu has to exist by now for the tap below to hide
  // it.
  platform::Node* menu = game.Find("main/menu");
  WireSlot(game, "main/menu/card/exchange", [&ui, menu] {
    platform::SetActive(menu, false);
    ui.SwitchUI(static_cast<int>(UIType::exchange));
  });
}
