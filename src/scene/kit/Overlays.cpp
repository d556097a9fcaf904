/*
 * Creates the panels that lie over the main screen and stores them in the managers that show them.
 * Each starts hidden, and nothing here shows one. The stack's screens are bare boxes made from one
 * table, while the diamond panel and the toast are built complete. The managers are written to
 * directly, so these builders have to run before a manager uses its panels.
 */
#include "scene/kit/Overlays.h"

#include <string>

#include "boosters/RewardRequests.h"
#include "platform/Engine.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

struct ScreenName {
  UIType type;
  const char* name;
};

// Ties each screen type to the name of its node under root. A type without a row gets no panel
// from BuildScreenPanels, so a new screen of the stack needs one here.
constexpr ScreenName kScreens[] = {
    {UIType::task, "task"},
    {UIType::openBox, "openBox"},
    {UIType::exchange, "exchange"},
    {UIType::turntable, "turntable"},
    {UIType::gift, "gift"},
    {UIType::takeGift, "takeGift"},
    {UIType::career, "career"},
    {UIType::theme, "theme"},
    {UIType::rate, "rate"},
    {UIType::achievement, "achievement"},
    {UIType::achievementDetail, "achievementDetail"},
    {UIType::offline, "offline"},
    {UIType::UFO, "UFO"},
    {UIType::flyAngel, "flyAngel"},
    {UIType::angelConfirm, "angelConfirm"},
    {UIType::angel, "angel"},
    {UIType::boost, "boost"},
    {UIType::timeTools, "timeTools"},
    {UIType::moneybox, "moneybox"},
    {UIType::rocket, "rocket"},
    {UIType::doubleProfit, "doubleProfit"},
    {UIType::manager, "manager"},
    {UIType::upgrade, "upgrade"},
    {UIType::settings, "settings"},
};

}  // namespace

void BuildScreenPanels(Game&, Node& root, UIManager& ui) {
  for (const ScreenName& s : kScreens) {
    Node* panel = Box(&root, s.name, {0, 0}, {1080, 1920});
    panel->SetActive(false);
    // The enum's value is the index, so UIPanel must have room for the highest type in the table.
    ui.UIPanel[static_cast<int>(s.type)] = panel;
  }
}

void BuildGetDiaPanel(Game& game, Node& root, UIManager& ui) {
  Node* panel = Box(&root, "getDia", {0, 0}, {1080, 1920});
  panel->SetActive(false);
  // The empty handler takes taps beside the card, so they neither close the panel nor reach what
  // lies below.
  Dimmer(panel)->AddButton([] {});
  Node* card = Panel(panel, "card", {0, -40}, {860, 760}, "round:40", theme::Card());
  Glyph(card, "icon", {0, -230}, 200, "💎", theme::Dia());
  // The two language versions share one box, so only one should be visible at a time; ui holds
  // both to choose between them.
  ui.GetDiaPanelLableCn =
      Text(card, "labelCn", {0, 0}, {760, 200}, "钻石不够了！\n看一段视频，免费获得 5 颗钻石。", 46, theme::Ink());
  ui.GetDiaPanelLableEn = Text(card, "labelEn", {0, 0}, {760, 200},
                               "Not enough diamonds!\nWatch a video to get 5 diamonds free.", 44, theme::Ink());
  Node* watch =
      ButtonNode(card, "watch", {0, 220}, {460, 120}, "round:60", theme::Green(), [] { WatchRewardVideo("ADDia,0"); });
  Glyph(watch, "icon", {-160, 0}, 64, "▶", theme::White());
  LocalizedText(game, watch, "label", {30, 0}, {340, 80}, "观看视频", 44, theme::White());
  // The card's top-right corner is at (430, -380), so the button's centre lies 50 in from both
  // edges.
  Node* close =
      ButtonNode(card, "close", {380, -330}, {90, 90}, "circle", theme::Red(), [&ui] { ui.CloseGetDiaPanel(); });
  Glyph(close, "icon", {0, 0}, 50, "✖", theme::White());
  ui.GetDiaPanel = panel;
}

void BuildToast(Node& root, PopTextTipsManager& toasts) {
  Node* panel = Panel(&root, "toast", {0, 420}, {820, 120}, "round:60", Rgb(0x1b1b1b, 0.85f));
  // A toast must not block play, so taps pass through it to whatever is below.
  panel->image()->raycastTarget = false;
  panel->SetActive(false);
  toasts.tipsPanel = panel;
  toasts.tipsText = Text(panel, "text", {0, 0}, {780, 100}, "", 42, theme::White());
}
