/*
 * Plays side tasks of the game for a bot: it reads the managers and the UI state to decide, then
 * presses nodes by path through Game::Click. The managers are global instances that are checked
 * for null first, and the screen shown gates the task, gift, exchange and boost steps. A screen is
 * left by its own back or close button, or by ReturnFormerUI where a step falls back on it.
 */
#include "app/BotSources.h"

#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "progression/AngelManager.h"
#include "shell/UIManager.h"

namespace app {

namespace {

// Depth first, a node before its children, so the first match in tree order wins. An inactive node
// ends the search below it, which keeps the buttons of hidden panels out.
platform::Node* FindWayBack(platform::Node& n) {
  if (!n.activeSelf()) return nullptr;
  if ((n.name() == "back" || n.name() == "close") && n.button() && n.button()->onClick && n.button()->interactable)
    return &n;
  for (std::size_t i = 0; i < n.childCount(); ++i)
    if (platform::Node* found = FindWayBack(*n.child(i))) return found;
  return nullptr;
}

bool Shown(const platform::Node* n) { return n && n->activeInHierarchy(); }

bool ClickNode(Game& game, const platform::Node* n) { return Shown(n) && game.Click(n->Path()); }

}  // namespace

bool ClickWayBack(Game& game, platform::Node& screen) {
  platform::Node* back = FindWayBack(screen);
  return back && game.Click(back->Path());
}

bool ClaimTasksStep(Game& game) {
  TaskManager* tasks = TaskManager::instance;
  UIManager* ui = UIManager::instance;
  if (!tasks || !ui) return false;
  if (ui->nowUIType != UIType::task) {
    // The task screen is opened from the main screen only; from another screen nothing is pressed.
    if (ui->nowUIType != UIType::main || !game.IsShown("main/bottom/task")) return false;
    return game.Click("main/bottom/task");
  }
  // Reward overlays first: each tap shows the next reward; the last one pays.
  if (Shown(tasks->reward)) return ClickNode(game, tasks->reward->FindChild("card"));
  if (Shown(tasks->boxAnim)) {
    platform::Node* card = tasks->boxAnim->FindChild("card");
    return card && ClickNode(game, card->FindChild("collect"));
  }
  // One press per call: the short circuit stops at the first button that takes the click, and the
  // next call looks at the new state.
  if (ClickNode(game, tasks->mainTaskButton) || ClickNode(game, tasks->dailyTaskButton)) return true;
  if (tasks->mainBoxUnlock && tasks->mainBoxAnim && ClickNode(game, tasks->mainBoxAnim->parent())) return true;
  if (tasks->timeBoxUnlock && tasks->timeBoxAnim && ClickNode(game, tasks->timeBoxAnim->parent())) return true;
  platform::Node* screen = ui->UIPanel[static_cast<int>(UIType::task)];
  // Nothing left to claim: leave, and answer false so that the caller can go on.
  if (!screen || !ClickWayBack(game, *screen)) ui->ReturnFormerUI();
  return false;
}

bool TakeGift(Game& game) {
  GiftManager* gifts = GiftManager::instance;
  UIManager* ui = UIManager::instance;
  if (!gifts || !ui || ui->nowUIType != UIType::gift || !GiftManager::GiftDue()) return false;
  for (std::size_t i = 0; i < gifts->cantTake.size(); ++i) {
    const platform::Node* cover = gifts->cantTake[i];
    // A gift can be taken when its cover is off and its finish mark isn't shown. finish is read at
    // the same index, so it must be at least as long as cantTake.
    if (!cover || cover->activeSelf() || Shown(gifts->finish[i])) continue;
    if (!ClickNode(game, cover->parent())) return false;
    return gifts->TakeSignInPanel && game.Click(gifts->TakeSignInPanel->Path() + "/card/watch");
  }
  return false;
}

platform::BigInteger AngelBonusPercent(int theme, const platform::BigInteger& angels) {
  return platform::BigInteger(100) + angels * platform::BigInteger(SaveData::GetAngelMultiple(theme));
}

bool ExchangeWouldDouble(int theme) {
  AngelManager* angels = AngelManager::instance;
  if (!angels || !angels->CanGetAngel()) return false;
  const platform::BigInteger pending = angels->CalculateCanGetAngelNum();
  if (pending.IsZero()) return false;
  const platform::BigInteger& held = SaveData::GetPlayerAngelValue(theme);
  // With a multiple of 2 and 50 angels held the factor is 200 percent, so 100 pending are needed:
  // 100 + 150 * 2 = 400. With none held, 50 are enough.
  return AngelBonusPercent(theme, held + pending) >= AngelBonusPercent(theme, held) * platform::BigInteger(2);
}

bool ExchangeAngelsIfWorth(Game& game, int theme, bool video) {
  AngelManager* angels = AngelManager::instance;
  UIManager* ui = UIManager::instance;
  if (!angels || !ui || ui->nowUIType != UIType::main || !angels->canExchange || !ExchangeWouldDouble(theme))
    return false;
  if (!game.Click("main/bottom/angel") || !game.Click("angel/card/reset")) {
    // The second press may have failed with the angel screen already open, so go back unless main
    // is shown.
    if (ui->nowUIType != UIType::main) ui->ReturnFormerUI();
    return false;
  }
  return game.Click(video ? "angelConfirm/card/video" : "angelConfirm/card/claim");
}

bool MoveToMap(Game& game, int theme) {
  if (SaveData::GetNowType() == theme) return true;
  if (!game.Click("main/bottom/theme")) return false;
  game.Click("theme/card" + std::to_string(theme));
  if (UIManager::instance && UIManager::instance->nowUIType != UIType::main) UIManager::instance->ReturnFormerUI();
  // The saved map decides, not the click, so a refused card gives false.
  return SaveData::GetNowType() == theme;
}

void TakeFreeBoosts(Game& game, int theme) {
  BusinessManager* m = BusinessManager::instance;
  if (!m || !UIManager::instance || UIManager::instance->nowUIType != UIType::main) return;
  const struct {
    bool running;
    const char* chip;
    const char* panel;
  } boosts[] = {{m->RocketRunning(theme), "main/boostBar/rocket", "rocketPanel"},
                {m->DoubleProfitRunning(theme), "main/boostBar/double", "doublePanel"}};
  for (const auto& b : boosts) {
    if (b.running || !game.Click(b.chip)) continue;
    game.Click(std::string(b.panel) + "/card/video");
    if (platform::Node* panel = game.Find(b.panel); panel && panel->activeInHierarchy()) ClickWayBack(game, *panel);
  }
}

}  // namespace app
