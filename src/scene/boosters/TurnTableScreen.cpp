/*
 * Builds the prize wheel's screen in code and hands its nodes to a TurnTableManager, which is told
 * of taps and finished spins through callbacks. BuildTurnTableScreen makes the card first, then
 * the wheel, the spin buttons and, on top, a hidden result panel. When a spin state of the wheel's
 * animator ends, SpinEnded is called; the collect button of the result panel calls
 * GetTurnTableGift. The callbacks hold the manager by reference, so it must outlive these nodes.
 */
#include "scene/boosters/TurnTableScreen.h"

#include <cmath>
#include <numbers>
#include <string>

#include "boosters/RewardRequests.h"
#include "boosters/TurnTableManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

constexpr float kWheelY = -220;
constexpr float kWheelSize = 760;

// A label starting with "x" is shown as written; any other label is used as a language key (see
// BuildWheel).
struct SectorLook {
  unsigned color;
  const char* glyph;
  unsigned glyphColor;
  const char* label;
};

// Sector i is centred 60·i degrees clockwise from the pointer at the top.
constexpr SectorLook kSectors[TurnTableManager::kSectorCount] = {
    {0x2e8bff, "💎", 0x9be7ff, "x4"},    {0xffb020, "🏅", 0xfff0b0, "x1"}, {0xff6f91, "🐷", 0xffe0ea, "x1"},
    {0x3cb371, "💰", 0xfff0b0, "1小时"}, {0x7b61ff, "💎", 0x9be7ff, "x2"},    {0xe5483b, "💎", 0x9be7ff, "x3"}};

platform::Image Picture(const char* glyph, platform::Color color) {
  platform::Image img;
  img.sprite = std::string("glyph:") + glyph;
  img.color = color;
  img.raycastTarget = false;
  return img;
}

// A full-size disc cut down to a pie by its radial fill: fraction 1 is the whole circle, 0.25 a
// quarter. Slices ignore raycasts, as they are only decoration.
Node* Slice(Node* wheel, const std::string& name, float fraction, unsigned color) {
  Node* n = Panel(wheel, name, {0, 0}, {kWheelSize, kWheelSize}, "circle", Rgb(color));
  n->image()->fill = platform::Image::Fill::Radial;
  n->image()->fillAmount = fraction;
  n->image()->raycastTarget = false;
  return n;
}

Node* BuildWheel(Game& game, Node* card, TurnTableManager& wheel) {
  // The rim reaches 30 units beyond the wheel and the inner rim 12, which leaves an 18-unit gold
  // band. Both are children of the card, not of the wheel, so they do not move with it.
  Panel(card, "rim", {0, kWheelY}, {kWheelSize + 60, kWheelSize + 60}, "circle", Rgb(0xffc531))
      ->image()
      ->raycastTarget = false;
  Panel(card, "rimInner", {0, kWheelY}, {kWheelSize + 24, kWheelSize + 24}, "circle", Rgb(0x7a4b12))
      ->image()
      ->raycastTarget = false;
  Node* w = Box(card, "wheel", {0, kWheelY}, {kWheelSize, kWheelSize});
  // Pies drawn from the top clockwise, largest first, leave six 60° sectors whose edges sit
  // 30° either side of each sector's centre.
  Slice(w, "slice", 1, kSectors[0].color);
  // Each smaller pie covers the start of the larger one below. Pie 1 ends at 90° and pie 0 at 30°,
  // so sector 1 shows from 30° to 90°. Sector 0 shows from 0° to 30° and, through the full disc
  // underneath, from 330° to 360°. Reversing the loop would let the largest pie hide the rest.
  for (int k = 5; k >= 0; --k) Slice(w, "slice" + std::to_string(k), (60.f * k + 30) / 360, kSectors[k].color);
  for (int i = 0; i < TurnTableManager::kSectorCount; ++i) {
    // y grows downwards, hence the minus before the cosine. For i = 1 the angle is 60°, which puts
    // the icon near (217, -125), up and to the right of the centre.
    const float a = 60.f * i * std::numbers::pi_v<float> / 180;
    const SectorLook& s = kSectors[i];
    Node* sector = Box(w, "sector" + std::to_string(i), {0, 0}, {kWheelSize, kWheelSize});
    Glyph(sector, "icon", {250 * std::sin(a), -250 * std::cos(a)}, 120, s.glyph, Rgb(s.glyphColor));
    const platform::Vec2 at{150 * std::sin(a), -150 * std::cos(a)};
    Node* label = s.label[0] == 'x' ? Text(sector, "label", at, {170, 60}, s.label, 40, theme::White())
                                    : LocalizedText(game, sector, "label", at, {170, 60}, s.label, 40, theme::White());
    label->label()->bold = true;
  }
  auto& anim = w->AddAnimator();
  // Each sector has its own spin state, and all of them last equally long. A state without a
  // length here would not follow kSpinSeconds.
  for (int i = 0; i < TurnTableManager::kSectorCount; ++i)
    anim.stateLengths[TurnTableManager::SpinState(i)] = TurnTableManager::kSpinSeconds;
  // The end of the stop state is not the end of a spin, so it must not reach SpinEnded.
  anim.onStateEnd = [&wheel](const std::string& state) {
    if (state != "TurnTableAnimStop") wheel.SpinEnded();
  };
  Node* hub = Panel(card, "hub", {0, kWheelY}, {170, 170}, "circle", Rgb(0xffc531));
  hub->image()->raycastTarget = false;
  Glyph(hub, "icon", {0, 0}, 90, "🎁", Rgb(0xe5483b));
  // The tip's node sits at y -590, 10 units inside the wheel's top edge at -600. It belongs to the
  // card, so it stays put while the wheel turns.
  Glyph(card, "pointer", {0, kWheelY - kWheelSize / 2 + 10}, 110, "▼", theme::Red());
  return w;
}

// Makes the panel hidden and gives the manager the panel, prize picture, amount and effect to work
// with. The card gets an empty close callback, so the action wired here is the collect button's.
void BuildResultPanel(Game& game, Node& screen, TurnTableManager& wheel) {
  Node* result = Box(&screen, "result", {0, 0}, {1080, 1920});
  result->SetActive(false);
  constexpr CardLook kResultCard{0.5f, -120, 50, {560, 120}, true, false, {500, 90}, 54, {}, 0, 0};
  Node* card = BuildCard(game, result, kResultCard, {760, 760}, "恭喜获得", {}).card;
  Node* effect = Box(card, "effect", {0, -110}, {320, 320});
  effect->AddParticle("shine", Rgb(0xffe680, 0.9f));
  Node* prize = Panel(card, "prize", {0, -110}, {230, 230}, "glyph:💎", theme::Dia());
  prize->image()->raycastTarget = false;
  Node* amount = Text(card, "amount", {0, 80}, {600, 100}, "", 68, theme::Green());
  amount->label()->bold = true;
  Node* collect = ButtonNode(card, "collect", {0, 250}, {460, 130}, "round:65", theme::Accent(0),
                             [&wheel] { wheel.GetTurnTableGift(); });
  LocalizedText(game, collect, "label", {0, 0}, {400, 100}, "领取", 50, theme::White())->label()->bold = true;
  wheel.panel = result;
  wheel.giftIma = prize;
  wheel.giftNum = amount;
  wheel.particle = effect;
}

}  // namespace

void BuildTurnTableScreen(Game& game, Node& screen, TurnTableManager& wheel) {
  // The manager instance is looked up at the tap, not while building, so the screen can be built
  // before it exists.
  Card frame = BuildCard(game, &screen, kRewardCard, {980, 1440}, "转盘", [] {
    if (UIManager::instance) UIManager::instance->ReturnFormerUI();
  });
  Node* card = frame.card;
  wheel.turnTableAnim = BuildWheel(game, card, wheel);

  Node* lastTime = Text(card, "lastTime", {0, 250}, {860, 70}, "", 40, Rgb(0x6b5a45));
  lastTime->SetActive(false);
  wheel.lastTime = lastTime;

  IconButton(
      game, card, "diaSpin", {-225, 390}, {420, 140}, Rgb(0x7b61ff), "💎", Key("5钻石转一次"),
      [&wheel] { wheel.DiaButtonClick(); }, kCardButton);
  IconButton(
      game, card, "videoSpin", {225, 390}, {420, 140}, theme::Green(), "▶", Key("免费转一次"),
      [&wheel] { wheel.VideoButtonClick(); }, kCardButton);
  // Covers the video spin while it cools down, and says so when tapped.
  Node* cooling = IconButton(
      game, card, "cooling", {225, 390}, {420, 140}, Rgb(0x9a9a9a), "⏳", Key("冷却中"),
      [] { ShowToastKey("免费转盘冷却中"); }, kCardButton);
  // Position and size equal those of videoSpin, and it is built later so that it lies above. Move
  // or resize the two together.
  cooling->SetActive(false);
  wheel.ADTurnBtn = cooling;
  LocalizedText(game, card, "odds", {0, 540}, {860, 60}, "每次转动都有奖励", 36, Rgb(0x8a7a65));

  // Added to the screen after the card, so the result lies over the wheel and its buttons.
  BuildResultPanel(game, screen, wheel);
  // These are image values, not nodes. Their sprites use the same "glyph:" form as the prize
  // panel's picture.
  wheel.dia = Picture("💎", theme::Dia());
  wheel.gold = Picture("🏅", theme::Gold());
  wheel.moneyBox = Picture("🐷", Rgb(0xff9eb5));
  wheel.timeMoney = Picture("💰", theme::Gold());

  // The hint dot needs a slot to hang on, so it is skipped when WireSlot returns null.
  if (Node* slot = WireSlot(game, "main/side/turntable", [&wheel] { wheel.ShowTurnTable(); })) HintDot(slot, "tips");
}
