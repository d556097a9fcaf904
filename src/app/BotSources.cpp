#include "app/BotSources.h"

#include <cmath>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"

namespace app {

namespace {

// How much of a row's income a manager is worth to a player who taps: automation frees the
// player's taps for other rows and earns while away; price cuts make every later level cheaper.
constexpr double kAutomationWorth = 1.0;
constexpr double kPriceCutWorth[3] = {0, 0.15, 0.6};

}  // namespace

void AddManagerPurchases(Game&, int theme, std::vector<Purchase>& out) {
  WorkerManager* w = WorkerManager::instance;
  if (!w || w->num.size() < static_cast<std::size_t>(WorkerManager::kRowCount)) return;
  const int first = theme == 0 ? 0 : WorkerManager::kTheme1First;
  const int last = theme == 0 ? WorkerManager::kTheme1First : WorkerManager::kRowCount;
  for (int i = first; i < last; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int b = w->business[k];
    const int code = w->function[k];
    if (SaveData::GetBusinessLevel(b) < 1 || SaveData::GetManagerState(b, code) != 0) continue;
    const auto price = platform::BigInteger::Parse(w->num[k]);
    const auto& row = w->rows[k];
    platform::Node* button = w->moneyOrAngel[k] == 0 ? row.moneyButton : row.angelButton;
    if (!price || !button) continue;
    const double income = RowIncomeLog10(b);
    if (income < -1e8) continue;
    Purchase p;
    p.what = "manager " + std::to_string(i);
    p.kind = kManager;
    p.inAngels = w->moneyOrAngel[k] != 0;
    p.price = *price;
    p.clicks = {"main/bottom/manager", button->Path()};
    p.after = {"manager/back"};
    const double worth = code == 0 ? kAutomationWorth : kPriceCutWorth[std::min(code, 2)];
    p.gainLog10 = income + std::log10(worth);
    out.push_back(std::move(p));
  }
}

void AddUpgradePurchases(Game&, int theme, std::vector<Purchase>& out) {
  UpgradeManager* u = UpgradeManager::instance;
  if (!u) return;
  const std::size_t t = static_cast<std::size_t>(theme);
  const double themeIncome = PlayerBot::IncomeLog10(theme);
  for (int list = 0; list < 2; ++list) {
    const bool angel = list == 1;
    const auto& nums = angel ? u->angelUpgradeNum[t] : u->moneyUpgradeNum[t];
    const auto& types = angel ? u->angelUpgradeType[t] : u->moneyUpgradeType[t];
    const auto& amounts = angel ? u->angelUpgradeMultiple[t] : u->moneyUpgradeMultiple[t];
    const auto& businesses = angel ? u->angelUpgradeBusiness[t] : u->moneyUpgradeBusiness[t];
    for (std::size_t k = 0; k < nums.size() && k < static_cast<std::size_t>(UpgradeManager::kRowSlots); ++k) {
      const int i = static_cast<int>(k);
      const bool bought = angel ? SaveData::GetAngelUpgradeUnlockSituation(i, theme) >= 1
                                : SaveData::GetMoneyUpgradeUnlockSituation(i, theme) >= 1;
      if (bought || !u->buyButton[k]) continue;
      const int business = businesses[k];
      if (business < 20 && SaveData::GetBusinessLevel(business) < 1) continue;
      const auto price = platform::BigInteger::Parse(nums[k]);
      if (!price) continue;
      const double income = business >= 20 ? themeIncome : RowIncomeLog10(business);
      if (income < -1e8) continue;
      double worth = 0.05;  // an angel bonus with few angels
      if (types[k] == UpgradeManager::kProfitMultiple) worth = std::max(1, amounts[k]) - 1.0;
      if (types[k] == UpgradeManager::kFreeLevels && business < 20)
        worth = static_cast<double>(amounts[k]) / std::max(1, SaveData::GetBusinessLevel(business));
      if (types[k] == UpgradeManager::kAngelBonus) {
        const double angels = Log10(platform::BigInteger::Parse(SaveData::GetPlayerAngel(theme)).value_or(0));
        if (angels > -1e8) worth = std::max(0.05, std::pow(10.0, std::min(6.0, angels)) * amounts[k] / 100.0);
      }
      Purchase p;
      p.what = std::string(angel ? "angel upgrade " : "upgrade ") + std::to_string(i);
      p.kind = kUpgrade;
      p.inAngels = angel;
      p.price = *price;
      p.clicks = {"main/bottom/upgrade"};
      if (angel) p.clicks.push_back("upgrade/tabs/angel");
      p.clicks.push_back(u->buyButton[k]->Path());
      p.after = {"upgrade/back"};
      p.gainLog10 = income + std::log10(std::max(1e-6, worth));
      out.push_back(std::move(p));
    }
  }
}

}  // namespace app

#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "progression/AngelManager.h"
#include "shell/UIManager.h"

namespace app {

namespace {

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
    if (ui->nowUIType != UIType::main || !game.IsShown("main/bottom/task")) return false;
    return game.Click("main/bottom/task");
  }
  // Reward overlays first: each tap shows the next reward; the last one pays.
  if (Shown(tasks->reward)) return ClickNode(game, tasks->reward->FindChild("card"));
  if (Shown(tasks->boxAnim)) {
    platform::Node* card = tasks->boxAnim->FindChild("card");
    return card && ClickNode(game, card->FindChild("collect"));
  }
  if (ClickNode(game, tasks->mainTaskButton) || ClickNode(game, tasks->dailyTaskButton)) return true;
  if (tasks->mainBoxUnlock && tasks->mainBoxAnim && ClickNode(game, tasks->mainBoxAnim->parent())) return true;
  if (tasks->timeBoxUnlock && tasks->timeBoxAnim && ClickNode(game, tasks->timeBoxAnim->parent())) return true;
  platform::Node* screen = ui->UIPanel[static_cast<int>(UIType::task)];
  if (!screen || !ClickWayBack(game, *screen)) ui->ReturnFormerUI();
  return false;
}

bool TakeGift(Game& game) {
  GiftManager* gifts = GiftManager::instance;
  UIManager* ui = UIManager::instance;
  if (!gifts || !ui || ui->nowUIType != UIType::gift || !GiftManager::GiftDue()) return false;
  for (std::size_t i = 0; i < gifts->cantTake.size(); ++i) {
    const platform::Node* cover = gifts->cantTake[i];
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
  return AngelBonusPercent(theme, held + pending) >= AngelBonusPercent(theme, held) * platform::BigInteger(2);
}

bool ExchangeAngelsIfWorth(Game& game, int theme, bool video) {
  AngelManager* angels = AngelManager::instance;
  UIManager* ui = UIManager::instance;
  if (!angels || !ui || ui->nowUIType != UIType::main || !angels->canExchange || !ExchangeWouldDouble(theme))
    return false;
  if (!game.Click("main/bottom/angel") || !game.Click("angel/card/reset")) {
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
