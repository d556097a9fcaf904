#include "sim/BotSources.h"

#include <algorithm>
#include <string>
#include <vector>

#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "bridge/VexManager.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "progression/AngelManager.h"
#include "shell/UIManager.h"

namespace app {

namespace {

bool Shown(const platform::Node* n) { return n && n->activeInHierarchy(); }

// Whether a tap could land in the subtree of n at all: shown, and catching or holding children.
bool MightCatch(const platform::Node& n) {
  return n.activeSelf() && (platform::CatchesPointer(n) || !n.children().empty());
}

// The topmost shown node of the subtree of `n`, whose parent is placed at `parent`, that catches
// a tap at (x, y), clipping aside. Only what catches, or holds what might, is placed.
const platform::Node* TopAt(const platform::Node& n, const platform::Placement& parent, float x, float y) {
  if (!MightCatch(n)) return nullptr;
  const platform::Placement p = platform::PlaceChild(parent, n);
  // Children that cannot catch are passed over here rather than in a call of their own.
  // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot take libstdc++ 12's reverse views
  for (auto it = n.children().rbegin(); it != n.children().rend(); ++it)
    if (MightCatch(**it))
      if (const platform::Node* hit = TopAt(**it, p, x, y)) return hit;
  return platform::CatchesPointer(n) && p.rect.Contains(x, y) ? &n : nullptr;
}

// A node's ancestors from the root down, and the node last, each with where it is placed:
// worked out once from the top for all the looks of a press.
struct Lineage {
  std::vector<const platform::Node*> nodes;
  std::vector<platform::Placement> placed;

  void Of(const platform::Node& n, float sw, float sh) {
    nodes.clear();
    for (const platform::Node* at = &n; at; at = at->parent()) nodes.push_back(at);
    std::reverse(nodes.begin(), nodes.end());
    placed.resize(nodes.size());
    placed[0] = platform::Place(*nodes[0], sw, sh);
    for (std::size_t k = 1; k < nodes.size(); ++k) placed[k] = platform::PlaceChild(placed[k - 1], *nodes[k]);
  }
  std::size_t IndexOf(const platform::Node* n) const {
    std::size_t k = nodes.size();
    while (k > 0 && nodes[k - 1] != n) --k;
    return k - 1;  // n is in the lineage
  }
};

// Whether something drawn above the lineage's node at `from` — a later sibling of it or of an
// ancestor below `top` (the root when none) — catches a tap at (x, y).
bool CoveredAbove(const Lineage& line, std::size_t from, const platform::Node* top, float x, float y) {
  for (std::size_t k = from; k > 0 && line.nodes[k] != top; --k) {
    const platform::Node* at = line.nodes[k];
    const platform::Placement& parent = line.placed[k - 1];
    bool after = false;
    for (const auto& c : line.nodes[k - 1]->children()) {
      if (after && TopAt(*c, parent, x, y)) return true;
      after = after || c.get() == at;
    }
  }
  return false;
}

// Whether a child of `n`, drawn over it, catches a tap at (x, y).
bool CoveredByChild(const platform::Node& n, const platform::Placement& at, float x, float y) {
  for (const auto& c : n.children())
    if (TopAt(*c, at, x, y)) return true;
  return false;
}

}  // namespace

bool CanPress(Game& game, const platform::Node* n) {
  if (!Shown(n) || !n->button() || !n->button()->interactable || !n->button()->onClick) return false;
  platform::Node& root = game.root();
  const float sw = root.size.x, sh = root.size.y;
  thread_local Lineage line;  // keeps its storage from one press to the next
  line.Of(*n, sw, sh);
  const std::size_t self = line.nodes.size() - 1;
  const platform::Placement& p = line.placed[self];
  // In a list, a player scrolls the control clear of the bars: it counts when nothing of its own
  // row covers it and nothing drawn above the list covers the list.
  for (const platform::Node* list = n->parent(); list; list = list->parent()) {
    if (!list->scrollView()) continue;
    const platform::Node* item = n;
    for (const platform::Node* up = n; up && up != list; up = up->parent())
      if (up->parent() == list || up->parent() == list->scrollView()->content) item = up;
    // Within the row only what is drawn over the control can take its tap.
    if (!p.rect.Contains(p.cx, p.cy) || CoveredByChild(*n, p, p.cx, p.cy) || CoveredAbove(line, self, item, p.cx, p.cy))
      return false;
    const std::size_t listAt = line.IndexOf(list);
    const platform::Placement& view = line.placed[listAt];
    return !CoveredAbove(line, listAt, nullptr, view.cx, view.cy);
  }
  return platform::HitTest(root, p.cx, p.cy, sw, sh) == n;
}

bool Press(Game& game, const platform::Node* n) { return CanPress(game, n) && game.Click(n->Path()); }

// The node found by its path has that path: it is not spelled out again.
bool Press(Game& game, std::string_view path) { return CanPress(game, game.Find(path)) && game.Click(path); }

namespace {

// The way back a player can press, the topmost first: a panel opened over a screen is closed
// before the screen.
platform::Node* FindWayBack(Game& game, platform::Node& n) {
  if (!n.activeSelf()) return nullptr;
  // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot take libstdc++ 12's reverse views
  for (auto it = n.children().rbegin(); it != n.children().rend(); ++it)
    if (platform::Node* found = FindWayBack(game, **it)) return found;
  if ((n.name() == "back" || n.name() == "close") && CanPress(game, &n)) return &n;
  return nullptr;
}

}  // namespace

bool ClickWayBack(Game& game, platform::Node& screen) {
  platform::Node* back = FindWayBack(game, screen);
  return back && Press(game, back);
}

bool ClaimTasksStep(Game& game) {
  TaskManager* tasks = TaskManager::instance;
  UIManager* ui = UIManager::instance;
  if (!tasks || !ui) return false;
  if (ui->nowUIType != UIType::task) {
    if (ui->nowUIType != UIType::main || !game.IsShown("main/bottom/task")) return false;
    return Press(game, "main/bottom/task");
  }
  // Reward overlays first: each tap shows the next reward; the last one pays.
  if (Shown(tasks->reward)) return Press(game, tasks->reward->FindChild("card"));
  if (Shown(tasks->boxAnim)) {
    platform::Node* card = tasks->boxAnim->FindChild("card");
    return card && Press(game, card->FindChild("collect"));
  }
  if (Press(game, tasks->mainTaskButton) || Press(game, tasks->dailyTaskButton)) return true;
  if (tasks->mainBoxUnlock && tasks->mainBoxAnim && Press(game, tasks->mainBoxAnim->parent())) return true;
  if (tasks->timeBoxUnlock && tasks->timeBoxAnim && Press(game, tasks->timeBoxAnim->parent())) return true;
  platform::Node* screen = ui->UIPanel[static_cast<int>(UIType::task)];
  if (!screen || !ClickWayBack(game, *screen)) ui->ReturnFormerUI();
  return false;
}

bool TakeGift(Game& game) {
  GiftManager* gifts = GiftManager::instance;
  UIManager* ui = UIManager::instance;
  if (!gifts || !ui || ui->nowUIType != UIType::gift || !GiftManager::GiftDue()) return false;
  // A player who knows the videos' limits does not ask for one too soon.
  if (VexManager::instance && !VexManager::instance->VideoAllowed(VexManager::Reward::takeGift)) return false;
  for (std::size_t i = 0; i < gifts->cantTake.size(); ++i) {
    const platform::Node* cover = gifts->cantTake[i];
    if (!cover || cover->activeSelf() || Shown(gifts->finish[i])) continue;
    if (!Press(game, cover->parent())) return false;
    return gifts->TakeSignInPanel && Press(game, gifts->TakeSignInPanel->Path() + "/card/watch");
  }
  return false;
}

platform::BigInteger AngelBonusPercent(int theme, const platform::BigInteger& angels) {
  return platform::BigInteger(100) + angels * platform::BigInteger(SaveData::GetAngelMultiple(theme));
}

bool WouldDouble(int theme, const platform::BigInteger& pending) {
  if (pending.Sign() <= 0) return false;
  const platform::BigInteger& held = SaveData::GetPlayerAngelValue(theme);
  return AngelBonusPercent(theme, held + pending) >= AngelBonusPercent(theme, held) * platform::BigInteger(2);
}

bool ExchangeWouldDouble(int theme) {
  AngelManager* angels = AngelManager::instance;
  if (!angels || !angels->CanGetAngel()) return false;
  return WouldDouble(theme, angels->CalculateCanGetAngelNum());
}

bool ExchangeAngelsIfWorth(Game& game, int theme, bool video) {
  AngelManager* angels = AngelManager::instance;
  UIManager* ui = UIManager::instance;
  if (!angels || !ui || ui->nowUIType != UIType::main || !angels->canExchange || !ExchangeWouldDouble(theme))
    return false;
  if (!Press(game, "main/bottom/angel")) return false;
  // The panel's own count decides: what it shows is what the exchange pays, and a panel that
  // shows nothing covers its buttons.
  const bool worth = WouldDouble(theme, angels->angelCanGetNum) && Press(game, "angel/card/reset");
  if (!worth) {
    if (ui->nowUIType == UIType::angel) {
      platform::Node* screen = ui->UIPanel[static_cast<int>(UIType::angel)];
      if (!screen || !ClickWayBack(game, *screen)) ui->ReturnFormerUI();
    }
    return false;
  }
  if (video && VexManager::instance && VexManager::instance->VideoAllowed(VexManager::Reward::angel) &&
      Press(game, "angelConfirm/card/video"))
    return true;
  return Press(game, "angelConfirm/card/claim");
}

bool MoveToMap(Game& game, int theme) {
  if (SaveData::GetNowType() == theme) return true;
  // What opened by itself at the start (the day's gift, say) is closed with the back key first.
  for (int i = 0; i < 5 && game.Back(); ++i) {
  }
  if (!Press(game, "main/bottom/theme")) return false;
  Press(game, "theme/card" + std::to_string(theme));
  if (UIManager::instance && UIManager::instance->nowUIType != UIType::main) UIManager::instance->ReturnFormerUI();
  return SaveData::GetNowType() == theme;
}

std::string TakeFreeRewards(Game& game, int theme) {
  BusinessManager* m = BusinessManager::instance;
  UIManager* ui = UIManager::instance;
  if (!m || !ui || ui->nowUIType != UIType::main) return {};
  // The direct UFO pays at once; the other two only count.
  for (const char* ufo : {"main/UFO2", "main/UFO", "main/UFO1"})
    if (game.IsShown(ufo) && Press(game, ufo)) return "UFO";
  // A box pays three hours of what the automated rows earn: nothing before the first of them.
  if (SaveData::GetPlayerMoneyBox() > 0 && m->TimeTravel(1).Sign() > 0 && Press(game, "main/counters/moneyBoxChip"))
    return "money box";
  if (SaveData::GetPlayerGold() >= BusinessManager::kGoldBuffPrice) {
    int best = -1;
    double bestIncome = -1e9;
    for (int b = theme * 10; b < theme * 10 + 10; ++b) {
      if (SaveData::GetBusinessGoldBuff(b) != 0 || SaveData::GetBusinessLevel(b) <= 0) continue;
      const double income = RowIncomeLog10(b);
      if (income > bestIncome) {
        bestIncome = income;
        best = b;
      }
    }
    if (best < 0 || !Press(game, "main/boostBar/goldBuff")) return {};
    const std::string marker =
        "main/list/" + std::to_string(best / 10) + "/business/" + std::to_string(best) + "/goldBuff";
    if (Press(game, marker)) return "gold buff " + std::to_string(best);
    // The selection stays open when the marker could not be pressed: closed again.
    if (m->goldBuffSwitch) Press(game, "main/boostBar/goldBuff");
  }
  return {};
}

void TakeFreeBoosts(Game& game, int theme) {
  BusinessManager* m = BusinessManager::instance;
  if (!m || !UIManager::instance || UIManager::instance->nowUIType != UIType::main) return;
  const struct {
    bool running;
    const char* chip;
    const char* panel;
    VexManager::Reward reward;
  } boosts[] = {
      {m->RocketRunning(theme), "main/boostBar/rocket", "rocketPanel", VexManager::Reward::rocket},
      {m->DoubleProfitRunning(theme), "main/boostBar/double", "doublePanel", VexManager::Reward::doubleProfit}};
  for (const auto& b : boosts) {
    if (b.running || (VexManager::instance && !VexManager::instance->VideoAllowed(b.reward))) continue;
    if (!Press(game, b.chip)) continue;
    Press(game, std::string(b.panel) + "/card/video");
    if (platform::Node* panel = game.Find(b.panel); panel && panel->activeInHierarchy()) ClickWayBack(game, *panel);
  }
}

}  // namespace app
