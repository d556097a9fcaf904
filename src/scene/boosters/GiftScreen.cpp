/*
 * Builds the seven-day sign-in calendar, the panel for taking a day's gift, and the main-screen
 * entry with its hint dot. Each day's icon, cover and tick are stored in GiftManager under the
 * day's zero-based index, and taps on cells and panel buttons go back to that manager. Screen
 * changes use UIManager::instance instead, checked for null at each tap, because no UI manager is
 * passed in.
 */
#include "scene/boosters/GiftScreen.h"

#include <string>

#include "boosters/GiftManager.h"
#include "boosters/RewardRequests.h"
#include "persistence/SaveData.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Color;
using platform::Node;

namespace {

// Makes an image value without a node, for the manager to keep. The "glyph:" prefix is the same
// sprite form that gift1 gets in the take panel.
platform::Image GlyphPicture(const char* glyph, Color color) {
  platform::Image img;
  img.sprite = std::string("glyph:") + glyph;
  img.color = color;
  img.raycastTarget = false;
  return img;
}

// The amount is display text only. Nothing derives it from GiftManager, so the table below has to
// be kept in step with the gifts by hand.
struct DayLook {
  const char* glyph;
  unsigned color;
  const char* amount;
};

// What each day's cell shows: the gift it pays.
constexpr DayLook kDays[GiftManager::kDays] = {
    {"🏅", 0xffc531, "x1"}, {"🐷", 0xff9eb5, "x1"},  {"🏅", 0xffc531, "x2"}, {"🐷", 0xff9eb5, "x2"},
    {"🏅", 0xffc531, "x3"}, {"💎", 0x5fd4ff, "x10"}, {"💰", 0xffc531, "x4"}};

// Indexed by the zero-based day, so entry 0 is the label of day 1.
constexpr const char* kDayKeys[GiftManager::kDays] = {"第1天", "第2天", "第3天", "第4天", "第5天", "第6天", "第7天"};

void BuildDay(Game& game, Node* card, GiftManager& gifts, int i) {
  // Index 6 leaves the three-column grid for a wide cell of its own. Its top edge at y 200 stays
  // clear of the second row, which ends at 190.
  const bool last = i == 6;
  // Index 4, for example, gives column 1 and row 1, so its cell is centred at x -300 + 300 = 0 and
  // y -330 + 355 = 25.
  const int column = i % 3, row = i / 3;
  const platform::Vec2 pos =
      last ? platform::Vec2{0, 340}
           : platform::Vec2{-300 + 300.f * static_cast<float>(column), -330 + 355.f * static_cast<float>(row)};
  const platform::Vec2 size = last ? platform::Vec2{860, 280} : platform::Vec2{270, 330};
  Node* cell = ButtonNode(card, "day" + std::to_string(i), pos, size, "round:36", last ? Rgb(0xffe3a3) : Rgb(0xf3e7d1),
                          [&gifts, i] { gifts.PlayTakeGiftAnim(i); });
  // y grows downwards, so -size.y / 2 is the cell's top edge. In a 330-high cell the band is
  // centred at -129, which leaves 8 above it.
  Panel(cell, "band", {0, -size.y / 2 + 36}, {size.x - 24, 56}, "round:28", theme::Accent(0))->image()->raycastTarget =
      false;
  LocalizedText(game, cell, "label", {0, -size.y / 2 + 36}, {size.x - 40, 50}, kDayKeys[i], 34, theme::White())
      ->label()
      ->bold = true;
  const DayLook& d = kDays[i];
  Node* icon = Box(cell, "icon", {0, 20}, {size.x, 160});
  // The seventh day shows two gifts side by side, so their glyphs and amounts are written out here
  // and only the first colour comes from kDays.
  if (last) {
    Glyph(icon, "gift", {-170, 0}, 150, "💰", Rgb(d.color));
    LocalizedText(game, icon, "amount1", {-20, 0}, {170, 80}, "x1天", 48, theme::Ink())->label()->bold = true;
    Glyph(icon, "gift2", {150, 0}, 130, "🏅", theme::Gold());
    Text(icon, "amount2", {290, 0}, {120, 80}, "x4", 48, theme::Ink())->label()->bold = true;
  } else {
    Glyph(icon, "gift", {0, -10}, 130, d.glyph, Rgb(d.color));
    Text(icon, "amount", {0, 95}, {size.x, 60}, d.amount, 44, theme::Ink())->label()->bold = true;
  }
  auto& anim = icon->AddAnimator();
  anim.Play("CanGetAnim");
  // Speed 0 holds the icon still in the state just started, until the speed is raised through
  // giftAnim.
  anim.SetSpeed(0);
  gifts.giftAnim[static_cast<std::size_t>(i)] = icon;

  // A cover over days that cannot be taken now; a tap on it says why.
  Node* cover = ButtonNode(cell, "cover", {0, 0}, size, "round:36", Rgb(0x3b3026, 0.6f), [i] {
    // The sign-in day is read at the tap, not while building. If it is 2, covers 0 and 1 say the
    // gift was already taken, and covers 2 to 6 say to come back tomorrow.
    ShowToastKey(i < SaveData::GetSignInDay() ? "这一天的礼物已领取" : "明天再来领取礼物");
  });
  gifts.cantTake[static_cast<std::size_t>(i)] = cover;
  Node* done = Panel(cell, "done", {size.x / 2 - 50, size.y / 2 - 50}, {90, 90}, "circle", theme::Green());
  // Lets a tap on the tick's corner reach what lies beneath it.
  done->image()->raycastTarget = false;
  Glyph(done, "mark", {0, 0}, 56, "✔", theme::White());
  done->SetActive(false);
  gifts.finish[static_cast<std::size_t>(i)] = done;
}

// The panel is built hidden and its amount labels empty. The manager receives the pictures, the
// labels and the panel itself, so it can fill them before showing it.
void BuildTakePanel(Game& game, Node& screen, GiftManager& gifts) {
  Node* panel = Box(&screen, "take", {0, 0}, {1080, 1920});
  panel->SetActive(false);
  constexpr CardLook kTakeCard{0.55f, -60, 50, {560, 120}, true, false, {500, 90}, 52, {40, 40}, 100, 52};
  Node* card = BuildCard(game, panel, kTakeCard, {760, 760}, "今日礼物", [&gifts] { gifts.CloseTakePanel(); }).card;
  gifts.gift1 = Panel(card, "gift1", {-150, -110}, {200, 200}, "glyph:🏅", theme::Gold());
  gifts.gift1->image()->raycastTarget = false;
  gifts.giftNum1 = Text(card, "giftNum1", {-150, 60}, {280, 90}, "", 60, theme::Green());
  gifts.giftNum1->label()->bold = true;
  gifts.gift2 = Panel(card, "gift2", {150, -110}, {200, 200}, "", theme::Gold());
  gifts.gift2->image()->raycastTarget = false;
  gifts.giftNum2 = Text(card, "giftNum2", {150, 60}, {280, 90}, "", 60, theme::Green());
  gifts.giftNum2->label()->bold = true;
  IconButton(
      game, card, "watch", {0, 240}, {500, 130}, theme::Green(), "▶", Key("看视频领取"),
      [&gifts] { gifts.TakeButtonClick(); }, kCardButton);
  auto& anim = panel->AddAnimator();
  // Both states take their length from the manager's constant, so the animation stays in step with
  // code that uses the same figure.
  anim.stateLengths["GiftAnim0"] = GiftManager::kTakeAnimSeconds;
  anim.stateLengths["GiftAnim1"] = GiftManager::kTakeAnimSeconds;
  gifts.TakeSignInPanel = panel;
}

}  // namespace

void BuildGiftScreen(Game& game, Node& screen, GiftManager& gifts) {
  Card frame = BuildCard(game, &screen, kRewardCard, {980, 1260}, "七日签到", [] {
    if (UIManager::instance) UIManager::instance->ReturnFormerUI();
  });
  for (int i = 0; i < GiftManager::kDays; ++i) BuildDay(game, frame.card, gifts, i);
  LocalizedText(game, frame.card, "note", {0, 540}, {860, 60}, "每天都来领取一份礼物", 36, Rgb(0x8a7a65));
  BuildTakePanel(game, screen, gifts);
  gifts.gold = GlyphPicture("🏅", theme::Gold());
  gifts.moneyBox = GlyphPicture("🐷", Rgb(0xff9eb5));
  gifts.dia = GlyphPicture("💎", theme::Dia());
  gifts.oneday = GlyphPicture("💰", theme::Gold());

  // If WireSlot returns no node, no dot is made and tipsGift keeps the value it had.
  if (Node* slot = WireSlot(game, "main/side/gift", [] {
        if (UIManager::instance) UIManager::instance->SwitchUI(static_cast<int>(UIType::gift));
      }))
    gifts.tipsGift = HintDot(slot, "tips");
}
