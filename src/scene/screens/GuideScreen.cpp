#include "scene/screens/GuideScreen.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

// Each step's text; steps 0 and 16 also carry a button.
constexpr const char* kStepText[GuideManager::kStepCount] = {
    "欢迎来到时代大亨！从一家小快餐厅开始，建立你的商业帝国。",
    "点击快餐厅开始生产，每轮都有收入。攒够钱就能升级！",
    "钱够了！点击升级，让每次生产赚得更多。",
    "升级成功！再点一次快餐厅，看看利润涨了多少。",
    "更多功能都在菜单里，点开看看吧。",
    "经理会让生意自己运转，你不在时也不停。雇佣第一位经理吧！",
    "新的生意可以解锁了！点击解锁饮品店。",
    "完成任务能打开宝箱领取奖励，点这里查看任务。",
    "双倍收益：一段时间内所有利润翻倍。",
    "时光机：立刻拿到几个小时的收益。",
    "常来转转盘，赢取钻石和金牌！",
    "火箭加速：生产速度翻倍。",
    "金牌能让一家生意的利润永久乘以8。",
    "天使投资人来了！重置地图就能获得天使，每位天使都让利润更高。",
    "现金已经很多了，去古代生活开辟新的地图吧！",
    "点击这里重置地图，换取天使投资人。",
    "恭喜！天使投资人会让你的生意赚得更快。继续加油！",
};

constexpr float kBubbleWidth = 940;
constexpr float kBubbleHeight = 250;
constexpr float kGap = 40;

// Prepends the guide's part to a control's own handler.
void Before(Node* n, std::function<void()> first) {
  if (!n || !n->button()) return;
  std::function<void()> own = n->button()->onClick;
  n->button()->onClick = [first = std::move(first), own = std::move(own)] {
    first();
    if (own) own();
  };
}

void After(Node* n, std::function<void()> then) {
  if (!n || !n->button()) return;
  std::function<void()> own = n->button()->onClick;
  n->button()->onClick = [then = std::move(then), own = std::move(own)] {
    if (own) own();
    then();
  };
}

// A cover over an entry that answers a tap with the "未解锁" toast; hidden until locked. The
// lock takes the place of the entry's picture, so its name stays readable.
Node* LockCover(Node* entry, GuideManager& guide, int step) {
  if (!entry) return nullptr;
  Node* cover = ButtonNode(entry, "lock", {0, 0}, entry->size, "round:36", Rgb(0x1b1b1b, 0.62f),
                           [&guide, step] { guide.LockMessage(step); });
  const Node* icon = entry->FindChild("icon");
  const platform::Vec2 at = icon ? icon->position : platform::Vec2{0, 0};
  const float size =
      icon ? std::min(icon->size.x, icon->size.y) * 0.85f : std::min(entry->size.x, entry->size.y) * 0.5f;
  Glyph(cover, "icon", at, size, "🔒", theme::White());
  cover->SetActive(false);
  return cover;
}

Node* Sparkle(Node* entry, platform::Color c) {
  if (!entry) return nullptr;
  Node* n = Box(entry, "sparkle", {0, 0}, entry->size);
  n->AddParticle("shine", c).duration = 1.2f;
  return n;
}

Node* PulsingIcon(Node* entry, const char* state) {
  Node* icon = entry ? entry->FindChild("icon") : nullptr;
  if (!icon) return nullptr;
  icon->AddAnimator().Play(state);
  return icon;
}

// Places a step's bubble beside its lifted control and the hand on it. The bubble goes on the
// side of the control towards the middle of the screen, or on the other side when there it
// would hide one of the lines in `keepClear` that the player needs to read.
void Arrange(GuideManager& guide, int step, const std::vector<Node*>& keepClear) {
  Node* content = guide.guidePanelObj[static_cast<std::size_t>(step)];
  if (!content || !guide.canvas) return;
  Node* bubble = content->FindChild("bubble");
  Node* hand = content->FindChild("hand");
  Node* obj = guide.guideObj[static_cast<std::size_t>(step)];
  const float halfH = guide.canvas->size.y / 2;
  if (!obj || obj->parent() != content) {
    if (bubble) bubble->position = {0, -60};
    platform::SetActive(hand, false);
    return;
  }
  const float top = obj->position.y - obj->size.y * obj->scale.y / 2;
  float bottom = obj->position.y + obj->size.y * obj->scale.y / 2;
  // A business row brings its own pointing hand.
  if (hand && obj->FindChild("tap")) {
    hand->SetActive(false);
  } else if (hand) {
    // On a locked cover the hand points at its unlock plate; from below, so the finger ends
    // on the target.
    Node* target = obj->FindChild("plate");
    if (!target) target = obj;
    float x = obj->position.x, y = obj->position.y, h = obj->size.y * obj->scale.y;
    if (target != obj) {
      x += target->position.x * obj->scale.x;
      y += target->position.y * obj->scale.y;
      h = target->size.y * obj->scale.y;
    }
    hand->position = {x + 30, y + std::min(h * 0.35f, 90.f) + 50};
    hand->SetActive(true);
    bottom = std::max(bottom, hand->position.y + hand->size.y / 2);
  }
  if (!bubble) return;
  const float limit = halfH - kBubbleHeight / 2 - 20;
  const float above = std::clamp(top - kGap - kBubbleHeight / 2, -limit, limit);
  const float below = std::clamp(bottom + kGap + kBubbleHeight / 2, -limit, limit);
  auto hides = [&](float y) {
    bubble->position = {0, y};
    const float w = guide.canvas->size.x, h = guide.canvas->size.y;
    const platform::Rect at = platform::Place(*bubble, w, h).rect;
    for (const Node* line : keepClear)
      if (line && line->activeInHierarchy() && at.Overlaps(platform::Place(*line, w, h).rect)) return true;
    return false;
  };
  const float first = obj->position.y > 0 ? above : below, second = obj->position.y > 0 ? below : above;
  if (hides(first) && !hides(second)) return;
  bubble->position = {0, first};
}

}  // namespace

void BuildGuide(Game& game, Node& main, UIManager& ui, CalculationManager& wallet, GuideManager& guide) {
  Node* panel = Box(&main, "guide", {0, 0}, {1080, 1920});
  Panel(panel, "shade", {0, 0}, {1080 * 4, 1920 * 4}, "rect", {0, 0, 0, 0.72f});
  panel->SetActive(false);
  guide.guidePanel = panel;
  guide.mainPanel = &main;
  guide.canvas = &game.root();
  guide.businessScroll = game.Find("main/list/0");
  wallet.guidePanel = panel;
  ui.mainPanelChildPanel.push_back(panel);

  for (int step = 0; step < GuideManager::kStepCount; ++step) {
    Node* content = Box(panel, std::to_string(step), {0, 0}, {1080, 1920});
    content->SetActive(false);
    guide.guidePanelObj[static_cast<std::size_t>(step)] = content;
    Node* bubble = Panel(content, "bubble", {0, 0}, {kBubbleWidth, kBubbleHeight}, "round:44", theme::Card());
    bubble->image()->raycastTarget = false;
    Glyph(bubble, "mascot", {-390, 0}, 120, step == GuideStep::kFirstReset ? "🎉" : "💡", theme::Accent(0));
    LocalizedText(game, bubble, "text", {60, 0}, {780, 210}, kStepText[step], 40, theme::Ink(),
                  platform::TextAlign::Left);
    Node* hand = Glyph(content, "hand", {0, 0}, 120, "👆", theme::Gold());
    hand->AddAnimator().Play("GuideHandTips");
    hand->SetActive(false);
    if (step == GuideStep::kWelcome || step == GuideStep::kFirstReset) {
      bubble->size.y = kBubbleHeight + 150;
      bubble->FindChild("text")->position.y = -60;
      bubble->FindChild("mascot")->position.y = -60;
      Node* ok = ButtonNode(bubble, "ok", {0, 130}, {400, 110}, "round:55", theme::Accent(0),
                            [&guide, step] { guide.CloseGuide(step); });
      LocalizedText(game, ok, "label", {0, 0}, {360, 90}, step == GuideStep::kWelcome ? "开始" : "好的", 44,
                    theme::White());
    }
  }
  // A tap on the dark layer ends nothing: a step ends only by its own control, so a tap the
  // player meant for what lay there before does not throw the step away. While a step settles
  // a cover over all of it takes every tap, the lifted control's too (it is the last child, and
  // a lifted control goes in first).
  for (int step = 0; step < GuideManager::kStepCount; ++step) {
    Node* cover = Box(guide.guidePanelObj[static_cast<std::size_t>(step)], "settle", {0, 0}, {1080 * 4, 1920 * 4});
    cover->AddButton([] {});
    cover->SetActive(false);
    guide.settleCover[static_cast<std::size_t>(step)] = cover;
  }

  // What each step lifts above the dark layer.
  Node* row0 = game.Find("main/list/0/business/0");
  auto lift = [&guide](int step, Node* n) { guide.guideObj[static_cast<std::size_t>(step)] = n; };
  lift(GuideStep::kProduce, row0);
  lift(GuideStep::kLevelUp, game.Find("main/list/0/business/0/levelUp"));
  lift(GuideStep::kProduceAgain, row0);
  lift(GuideStep::kMenu, game.Find("main/bottom/menu"));
  lift(GuideStep::kManagers, game.Find("manager/0/list/content/0/cash"));  // the first manager of the city
  lift(GuideStep::kUnlockBusiness, game.Find("main/list/0/business/1/unlock"));
  lift(GuideStep::kTasks, game.Find("main/bottom/task"));
  lift(GuideStep::kDoubleProfit, game.Find("main/boostBar/double"));
  lift(GuideStep::kTimeSkip, game.Find("main/side/timeTools"));
  lift(GuideStep::kTurnTable, game.Find("main/side/turntable"));
  lift(GuideStep::kRocket, game.Find("main/boostBar/rocket"));
  lift(GuideStep::kGold, game.Find("main/boostBar/goldBuff"));
  lift(GuideStep::kAngels, game.Find("main/bottom/angel"));
  lift(GuideStep::kThemeMap, game.Find("main/bottom/theme"));
  lift(GuideStep::kAngelReset, game.Find("angel/card/reset"));
  // The reset is grey while nothing can be exchanged (no angels yet, or the wait after the
  // last exchange): its step waits until it can be used.
  guide.guideObjCover[GuideStep::kAngelReset] = game.Find("angel/card/reset/cant");
  // The angel screen's lines that say what the reset gives and how long it still waits.
  std::vector<Node*> resetLines = {game.Find("angel/card/each"), game.Find("angel/card/wait")};
  guide.arrange = [&guide, resetLines = std::move(resetLines)](int step) {
    Arrange(guide, step, step == GuideStep::kAngelReset ? resetLines : std::vector<Node*>{});
  };

  // Step 1 ends once the business can be levelled up: its cannot-level-up shade goes.
  guide.cantClickBtn = game.Find("main/list/0/business/0/levelUp/cantLvUp");

  // The lifted controls also end their steps; the guide goes first, so a control that leaves
  // the screen finds its step already closed.
  Before(game.Find("main/list/0/business/0/tap"), [&guide] { guide.Click(); });
  Before(game.Find("main/list/0/business/0/levelUp"), [&guide] { guide.Guide3(); });
  Before(game.Find("main/bottom/menu"), [&guide] { guide.Click(); });
  Before(guide.guideObj[GuideStep::kManagers], [&guide] { guide.Click5(); });
  Before(game.Find("main/list/0/business/1/unlock"), [&guide] { guide.Click6(); });
  const std::pair<int, void (GuideManager::*)()> entries[] = {
      {GuideStep::kTasks, &GuideManager::Click7},      {GuideStep::kDoubleProfit, &GuideManager::Click8},
      {GuideStep::kTimeSkip, &GuideManager::Click9},   {GuideStep::kTurnTable, &GuideManager::Click10},
      {GuideStep::kRocket, &GuideManager::Click11},    {GuideStep::kGold, &GuideManager::Click12},
      {GuideStep::kAngels, &GuideManager::Click13},    {GuideStep::kThemeMap, &GuideManager::Click14},
      {GuideStep::kAngelReset, &GuideManager::Click15}};
  for (const auto& [step, click] : entries)
    Before(guide.guideObj[static_cast<std::size_t>(step)], [&guide, click = click] { (guide.*click)(); });
  // The first time the angel screen opens, its reset is explained.
  After(guide.guideObj[GuideStep::kAngels], [&guide] {
    if (UIManager::instance && UIManager::instance->nowUIType == UIType::angel) guide.Guide15();
  });
  // Unlocking businesses 2 to 6 introduces one booster each.
  const std::pair<int, void (GuideManager::*)()> boosters[] = {{2, &GuideManager::Guide8},
                                                               {3, &GuideManager::Guide9},
                                                               {4, &GuideManager::Guide10},
                                                               {5, &GuideManager::Guide11},
                                                               {6, &GuideManager::Guide12}};
  for (const auto& [b, open] : boosters)
    After(game.Find("main/list/0/business/" + std::to_string(b) + "/unlock"), [&guide, b = b, open = open] {
      if (SaveData::GetBusinessLevel(b) > 0) (guide.*open)();
    });

  // Lock covers, and the looks the locks stop.
  guide.taskLockPanel = LockCover(game.Find("main/bottom/task"), guide, GuideStep::kTasks);
  guide.doubleLockPanel = LockCover(game.Find("main/boostBar/double"), guide, GuideStep::kDoubleProfit);
  guide.skipLockPanel = {LockCover(game.Find("main/side/timeTools"), guide, GuideStep::kTimeSkip),
                         LockCover(game.Find("main/menu/card/timeTools"), guide, GuideStep::kTimeSkip)};
  guide.turntableLockPanel = LockCover(game.Find("main/side/turntable"), guide, GuideStep::kTurnTable);
  guide.rocketLockPanel = LockCover(game.Find("main/boostBar/rocket"), guide, GuideStep::kRocket);
  guide.goldLockPanel = {LockCover(game.Find("main/boostBar/goldBuff"), guide, GuideStep::kGold),
                         LockCover(game.Find("main/menu/card/exchange"), guide, GuideStep::kGold)};
  guide.angelLockPanel = LockCover(game.Find("main/bottom/angel"), guide, GuideStep::kAngels);
  guide.mapLockPanel = LockCover(game.Find("main/bottom/theme"), guide, GuideStep::kThemeMap);
  guide.doubleBtnAnim = PulsingIcon(game.Find("main/boostBar/double"), "DoubleBtnAnim");
  guide.rocketBtnAnim = PulsingIcon(game.Find("main/boostBar/rocket"), "RocketBtnAnim");
  guide.doubleBtnTime = game.Find("main/boostBar/double/time");
  guide.rocketBtnTime = game.Find("main/boostBar/rocket/time");
  for (const char* path : {"main/side/timeTools", "main/menu/card/timeTools"})
    if (Node* n = Sparkle(game.Find(path), Rgb(0xbfe6ff, 0.9f))) guide.clockParticle.push_back(n);
  for (const char* path : {"main/boostBar/goldBuff", "main/menu/card/exchange"})
    if (Node* n = Sparkle(game.Find(path), Rgb(0xffe680, 0.9f))) guide.goldParticle.push_back(n);
  guide.turnTableTips = game.Find("main/side/turntable/tips");
  guide.menuAnim = PulsingIcon(game.Find("main/bottom/menu"), "MenuAnim");
}
