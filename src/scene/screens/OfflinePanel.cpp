/*
 * Builds the card that offers the offline earnings and, apart from it, a coin effect for the
 * moment they are collected. The nodes that change at run time are stored in OffLineManager, and
 * the buttons call back into it or start a reward video. When the effect's animation ends, the
 * animator calls CloseAnim, which takes over from there. The callbacks hold references, so both
 * managers must live as long as the nodes.
 */
#include "scene/screens/OfflinePanel.h"

#include "boosters/RewardRequests.h"
#include "economy/OffLineManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/CloseAnim.h"

using namespace scene;
using platform::Node;

namespace {

// What the panel's own collect button pays: the plain amount.
constexpr int kCollectMultiple = 1;
constexpr float kCollectedSeconds = 1.2f;

}  // namespace

void BuildOfflinePanel(Game& game, Node& root, Node& screen, OffLineManager& offline) {
  constexpr CardLook kOfflineCard{0.6f, -20, 70, {700, 130}, true, false, {640, 100}, 58, {}, 0, 0};
  Node* card = BuildCard(game, &screen, kOfflineCard, {900, 1020}, "离线收益", {}).card;
  Glyph(card, "icon", {0, -250}, 220, "💰", theme::Gold());
  offline.offLineTimeText = Text(card, "time", {0, -90}, {820, 80}, "", 40, Rgb(0x6b5a45));
  Glyph(card, "cash", {-230, 10}, 100, "💰", theme::Gold());
  offline.offLineMoneyText =
      Text(card, "money", {130, 10}, {600, 120}, "", 86, theme::Green(), platform::TextAlign::Left);
  offline.offLineMoneyText->label()->bold = true;

  Node* collect = ButtonNode(card, "collect", {0, 170}, {560, 120}, "round:60", theme::Accent(0),
                             [&offline] { offline.GetGatherMoney(kCollectMultiple); });
  LocalizedText(game, collect, "label", {0, 0}, {500, 90}, "领取", 48, theme::White());

  // A watched video collects twice the offer.
  Node* video = ButtonNode(card, "video", {-150, 330}, {400, 120}, "round:60", theme::Green(),
                           [] { WatchRewardVideo("offline,0"); });
  Glyph(video, "icon", {-140, 0}, 60, "▶", theme::White());
  LocalizedText(game, video, "label", {30, 0}, {300, 90}, "双倍领取", 42, theme::White());

  Node* dia =
      ButtonNode(card, "payDia", {230, 330}, {320, 120}, "round:60", Rgb(0x7b61ff), [&offline] { offline.PayDia(); });
  Glyph(dia, "icon", {-100, 0}, 56, "💎", theme::Dia());
  Text(dia, "label", {30, 0}, {220, 90}, "10 ×2", 42, theme::White());

  // Where the offer was: it rises and fades below the counter while coins fly to the cash
  // icon, so the counter is seen counting up.
  Node* collected = Box(&root, "collected", {0, -120}, {600, 300});
  Glyph(collected, "coins", {0, 0}, 200, "💰", theme::Gold());
  // Hidden until the effect is wanted. It hangs under root and not under the offline screen, so
  // hiding that screen does not hide the coins.
  collected->SetActive(false);
  auto& anim = collected->AddAnimator();
  // The three state names share one length, so whichever of them is played, onStateEnd comes after
  // 1.2 seconds. A state missing from this list would not get that length.
  for (const char* state : {"Offline", "Offline1920", "Offline1756"}) anim.stateLengths[state] = kCollectedSeconds;
  auto& hook = game.AddManager<CloseAnim>(collected);
  anim.onStateEnd = [&hook](const std::string&) { hook.GetOffLineMoney(); };
  offline.getMoney = collected;
  offline.offLineUI = &screen;
}
