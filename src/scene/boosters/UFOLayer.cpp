/*
 * Builds three hidden, tappable saucers on the main screen and the offer panel that two of them
 * open. BuildUFO makes the shared node, with its button, animator and CloseUFO timer;
 * BuildUFOLayer then gives each button its action. Saucers 0 and 1 open the panel and are hidden
 * when their closing state ends, while saucer 2 pays at the end of a coin animation. The index is
 * the same in the kinds, the nodes and the manager's arrays, so their order must agree.
 */
#include "scene/boosters/UFOLayer.h"

#include <string>

#include "boosters/RewardRequests.h"
#include "boosters/UFOManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/CloseAnim.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Color;
using platform::Node;

namespace {

constexpr float kFlightY = -540;

// The name becomes the node's name under the main screen, so lookups by path depend on it.
struct Kind {
  const char* name;
  const char* badge;
  Color hull;
  Color badgeColor;
};

// Returns the node and sets the caller's timer pointer through the reference parameter, so the tap
// handlers can be wired only after this has run.
Node* BuildUFO(Game& game, Node& main, const Kind& k, CloseUFO*& timer) {
  Node* n = Box(&main, k.name, {-640, kFlightY}, {240, 180});
  n->SetActive(false);
  // Under the bottom bar and the menu, over the business lists.
  if (Node* bottom = main.FindChild("bottom")) n->SetSiblingIndex(bottom->GetSiblingIndex());
  Panel(n, "glow", {0, 10}, {230, 120}, "circle", {k.hull.r, k.hull.g, k.hull.b, 0.28f})->image()->raycastTarget =
      false;
  Glyph(n, "ship", {0, 0}, 190, "🛸", k.hull);
  Node* badge = Panel(n, "badge", {70, -60}, {80, 80}, "circle", theme::White());
  badge->image()->raycastTarget = false;
  Glyph(badge, "icon", {0, 0}, 56, k.badge, k.badgeColor);
  // The click action is left empty here because it differs by kind; BuildUFOLayer fills it in.
  n->AddButton({});
  auto& anim = n->AddAnimator();
  anim.stateLengths["CloseUFO"] = UFOManager::kCloseAnimSeconds;
  timer = &game.AddManager<CloseUFO>(n);
  timer->baseY = kFlightY;
  return n;
}

// The cash offer and the dia offer occupy the same part of the card, so only one reads well at a
// time. The manager receives separate texts and button lists for the two, which lets it show
// either set.
void BuildPanel(Game& game, Node& screen, UIManager& ui, UFOManager& ufo) {
  Node* card = BuildCard(game, &screen, kOfferCard, {800, 860}, "神秘飞碟", [&ufo] { ufo.ClosePanel(); }).card;
  Glyph(card, "ship", {0, -170}, 240, "🛸", Rgb(0x7b61ff));

  ufo.moneyNumText = Text(card, "money", {0, 30}, {700, 110}, "", 84, theme::Green());
  ufo.moneyNumText->label()->bold = true;
  // The tag names the offer being paid for: "UFO,0" is the cash offer and "UFO,1" the dia offer
  // below. Swapping them would swap the requests.
  Node* video = IconButton(
      game, card, "videoMoney", {0, 190}, {560, 130}, theme::Green(), "▶", Key("看视频双倍领取"),
      [] { WatchRewardVideo("UFO,0"); }, kCardButton);
  Node* dia = IconButton(
      game, card, "diaMoney", {0, 340}, {560, 130}, Rgb(0x7b61ff), "💎", Key("2钻石双倍领取"), [&ufo] { ufo.UseDia(); },
      kCardButton);
  ufo.getMoneyButton = {video, dia};

  ufo.diaNumText = Text(card, "dia", {40, 30}, {300, 110}, "x2", 84, theme::Dia());
  ufo.diaNumText->label()->bold = true;
  // The icon is a child of the number, so hiding the number hides both.
  Glyph(ufo.diaNumText, "icon", {-140, 0}, 100, "💎", theme::Dia());
  Node* videoDia = IconButton(
      game, card, "videoDia", {0, 220}, {560, 130}, theme::Green(), "▶", Key("看视频领取"),
      [] { WatchRewardVideo("UFO,1"); }, kCardButton);
  ufo.getDiaButton = {videoDia};
  ufo.UFOPanel = &screen;
  ui.mainPanelChildPanel.push_back(&screen);
}

}  // namespace

void BuildUFOLayer(Game& game, Node& main, Node& panelScreen, UIManager& ui, UFOManager& ufo) {
  const Kind kinds[3] = {{"UFO", "💰", Rgb(0xffb020), theme::Gold()},
                         {"UFO1", "💎", Rgb(0x2e8bff), theme::Dia()},
                         {"UFO2", "$", Rgb(0x3cb371), theme::Green()}};
  Node* nodes[3];
  for (int i = 0; i < 3; ++i) {
    nodes[i] = BuildUFO(game, main, kinds[i], ufo.closeUFO[static_cast<std::size_t>(i)]);
    ufo.ufoAnim[static_cast<std::size_t>(i)] = nodes[i];
  }
  ufo.UFO = nodes[0];
  ufo.UFO1 = nodes[1];
  ufo.UFO2 = nodes[2];

  // Cash and dia UFOs open the panel and fade away.
  for (int i = 0; i < 2; ++i) {
    Node* n = nodes[i];
    CloseUFO* timer = ufo.closeUFO[static_cast<std::size_t>(i)];
    // The timer hears of the tap first, then the panel opens and the saucer starts to close. The
    // index is captured by value because the loop variable is gone by the time of a tap.
    n->button()->onClick = [&ufo, timer, i] {
      timer->Tapped();
      ufo.ShowUFOPanel();
      ufo.CloseUFO(i);
    };
    // Other states may end on this animator too; only the closing one hides the node.
    n->animator()->onStateEnd = [n](const std::string& state) {
      if (state == "CloseUFO") n->SetActive(false);
    };
  }

  // The direct UFO showers coins; the end of that animation pays and hides it.
  Node* direct = nodes[2];
  Node* coins = Box(direct, "coins", {0, 0}, {240, 240});
  coins->AddParticle("glyph:💰", theme::Gold()).duration = UFOManager::kCoinAnimSeconds;
  // CloseAnim receives the end of the coin animation, so payment waits for it rather than
  // happening at the tap.
  auto& hook = game.AddManager<CloseAnim>(direct);
  auto& anim = *direct->animator();
  // These names begin with UFO1 although the node that plays them is UFO2. The end callback
  // matches them by that prefix, so a renamed state must keep it.
  for (const char* state : {"UFO1GetMoneyAnim", "UFO1GetMoneyAnim1920", "UFO1GetMoneyAnim1756"})
    anim.stateLengths[state] = UFOManager::kCoinAnimSeconds;
  anim.onStateEnd = [&hook](const std::string& state) {
    if (state.starts_with("UFO1GetMoneyAnim")) hook.UFO();
  };
  CloseUFO* timer = ufo.closeUFO[2];
  // The particle runs as long as the animation states, so restarting it at the tap keeps the
  // shower in step with them.
  direct->button()->onClick = [&ufo, timer, coins] {
    timer->Tapped();
    ufo.GetMoney();
    if (coins->particle()) coins->particle()->Restart();
  };

  BuildPanel(game, panelScreen, ui, ufo);
}
