/*
 * Connects two wallet events to what has to react to them. A cash change goes first to the
 * tutorial, then to the one screen on view, and on the main screen also to its two hint dots; a
 * rise in claimable angels goes to the tutorial alone. The screen and hint managers are looked up
 * through their static instances at each event, so one that is null at that moment is skipped.
 */
#include "scene/FollowTheWallet.h"

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "progression/TipsManager.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"

namespace {

// The manager and upgrade red dots of the main screen: lit while something there can be bought.
void RefreshMainScreenHints(int theme) {
  WorkerManager* workers = WorkerManager::instance;
  UpgradeManager* upgrades = UpgradeManager::instance;
  TipsManager* tips = TipsManager::instance;
  if (!tips) return;
  if (workers && (workers->MoneyChangeInMainPanel(theme) || workers->AngelChangeInMainPanel(theme)))
    tips->ShowManagerTips(theme);
  else
    tips->CloseManagerTips(theme);
  // As above, a null manager counts as nothing to buy: its dot is closed, not left as it was.
  if (upgrades && (upgrades->MoneyChangeInMainPanel(theme) || upgrades->AngelChangeInMainPanel(theme)))
    tips->ShowUpgradeTips(theme);
  else
    tips->CloseUpgradeTips(theme);
}

// Only the screen shown follows the cash; the others are brought up to date as they open.
void RefreshScreenShown(int theme) {
  const UIManager* ui = UIManager::instance;
  if (!ui) return;
  switch (ui->nowUIType) {
    case UIType::manager:
      if (WorkerManager::instance) WorkerManager::instance->MoneyChange(theme);
      return;
    case UIType::upgrade:
      if (UpgradeManager::instance) UpgradeManager::instance->MoneyChange();
      return;
    case UIType::main:
      if (BusinessManager::instance) BusinessManager::instance->MoneyChange(theme);
      RefreshMainScreenHints(theme);
      return;
    default:
      return;
  }
}

}  // namespace

void FollowTheWallet(CalculationManager& wallet, GuideManager& guide) {
  // The handlers keep references to the wallet and the guide, so both must live until the last
  // event is raised.
  wallet.cashChanged.Subscribe([&wallet, &guide](int theme, const platform::BigInteger& cash) {
    guide.CashChanged(cash, wallet.mapMoney);
    RefreshScreenShown(theme);
  });
  wallet.claimableAngelsRose.Subscribe([&guide](int, const platform::BigInteger&) { guide.ClaimableAngelsRose(); });
}
