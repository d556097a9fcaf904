// The upgrade screen's tabs and dia row, buying rows with their layers, and the effects.
#include <algorithm>

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"
#include "platform/Engine.h"
#include "platform/ListLayout.h"
#include "progression/UpgradeList.h"
#include "progression/UpgradeManager.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// Clamping keeps the result usable as an index into the two-element theme arrays even if the
// stored type is out of range.
int CurrentTheme() { return std::clamp(SaveData::GetNowType(), 0, 1); }

// A row for one business needs that business unlocked; one for a whole map does not.
bool BusinessLocked(int business) { return business <= 19 && SaveData::GetBusinessLevel(business) == 0; }

// Nodes are optional: a missing node, or one without a button, is passed over.
void SetInteractable(platform::Node* n, bool on) {
  if (n && n->button()) n->button()->interactable = on;
}

// Copies the look as it stands, so an empty sprite would replace the one already on the image.
void Paint(platform::Node* n, const SpriteLook& look) {
  if (!n || !n->image()) return;
  n->image()->sprite = look.sprite;
  n->image()->color = look.color;
}

}  // namespace

// The slot is not range-checked here; every caller passes a row below the list's row count.
void UpgradeManager::SetCantBuy(int slot, bool shown) {
  const auto i = static_cast<std::size_t>(slot);
  platform::SetActive(cantBuy[i], shown);
  // The cover blocks every kind of input, not only taps on it.
  SetInteractable(buyButton[i], !shown);
}

// Must follow any change to which rows are active, since a row that appears or goes shifts those
// below it.
void UpgradeManager::LayOut() {
  if (upgradeScroll) platform::StackRows(*upgradeScroll, kRowHeight);
}

// Activates the given theme's decoration and deactivates the other's, then writes both balances of
// that theme. The other theme's texts keep their old values until its header is shown.
void UpgradeManager::ShowHeader(int theme) {
  const auto t = static_cast<std::size_t>(theme);
  for (std::size_t k = 0; k < 2; ++k) platform::SetActive(themeLook[k], k == t);
  platform::SetText(playerMoneyText[t], NumberManager::SwitchNumOf(SaveData::GetPlayerMoneyValue(theme)));
  platform::SetText(playerAngelText[t], NumberManager::SwitchNumOf(SaveData::GetPlayerAngelValue(theme)));
}

// Fills the row slots from one list. The held amount must be the balance in that list's currency,
// because it is compared directly with the prices. Slots are never compacted: slot i shows table
// row i even when earlier rows are bought, so a slot's index can go straight to Buy.
void UpgradeManager::BuildTab(const List& list, int theme, const BigInteger& held) {
  if (fitScreen) fitScreen();
  // These are the unselected looks of the tabs, so the cash tab's look shows while the angel list
  // is open and the other way round.
  platform::SetActive(moneyUnclicked, list.angel);
  platform::SetActive(angelUnclicked, !list.angel);
  // Upgrade uses this to choose the list an index refers to, and MoneyChange uses it to leave
  // angel rows alone.
  moneyOrAngel = list.angel ? 1 : 0;
  const int rows = list.rows();
  // All slots are reset first, so a longer list shown earlier leaves no rows behind and rows
  // hidden as bought can return after a new layer.
  for (int i = 0; i < kRowSlots; ++i) platform::SetActive(upgradeGroup[static_cast<std::size_t>(i)], i < rows);
  const LanguageManager& language = LanguageManager::Instance();
  for (int i = 0; i < rows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (list.bought[k]) {
      platform::SetActive(upgradeGroup[k], false);
      continue;
    }
    platform::SetText(upgradeName[k], language.GetValue(list.names[k]));
    platform::SetActive(money[k], !list.angel);
    platform::SetActive(angel[k], list.angel);
    const int business = list.businesses[k];
    // Codes outside the tracks, such as those for a whole map, leave the slot's image unchanged.
    if (business >= 0 && business < BusinessManager::kTrackCount)
      Paint(upgradeImage[k], upgradeSprite[static_cast<std::size_t>(business)]);
    const std::string shown = NumberManager::SwitchNum(list.nums[k]);
    if (list.angel)
      platform::SetText(angelNum[k], shown);
    else
      platform::SetText(moneyNum[k], "$" + shown);
    // The comparison is strict, so a balance exactly equal to the price leaves the row open.
    SetCantBuy(i, held < list.prices[k] || BusinessLocked(business));
  }
  // Comes after the row loop because it ends in LayOut, which needs the final visibility of the
  // rows.
  ShowDiaUpgrade();
  if (upgradeScroll) platform::ScrollToTop(*upgradeScroll);
  ShowHeader(theme);
}

// Reads the stored state before building, so the list reflects the latest saved purchases and
// layer. It stores the markers of both currencies, while opening the angel tab stores none.
void UpgradeManager::ShowMoneyUpgradePanel() {
  const int t = CurrentTheme();
  ReadStored(t);
  BuildTab(Cash(t), t, SaveData::GetPlayerMoneyValue(t));
  // Everything hinted so far counts as seen.
  SaveData::FlushGroup group;
  SaveData::SaveUpgradeTipsSituationMoney(moneyUpgradeTipsSituationTemp, t);
  SaveData::SaveUpgradeTipsSituationAngel(angelUpgradeTipsSituationTemp, t);
  // The cached markers are kept equal to what was just saved.
  storedMoneyMarker_[static_cast<std::size_t>(t)] = moneyUpgradeTipsSituationTemp;
  storedAngelMarker_[static_cast<std::size_t>(t)] = angelUpgradeTipsSituationTemp;
}

void UpgradeManager::ShowAngelUpgradePanel() {
  const int t = CurrentTheme();
  ReadStored(t);
  BuildTab(Angels(t), t, SaveData::GetPlayerAngelValue(t));
}

// Updates balances and covers in place, without rebuilding the list or moving the scroll position.
// The header is refreshed on either tab.
void UpgradeManager::MoneyChange() {
  const int t = CurrentTheme();
  ShowHeader(t);
  // The rows show the angel list while that tab is open.
  if (moneyOrAngel != 0) return;
  const List list = Cash(t);
  const BigInteger& cash = SaveData::GetPlayerMoneyValue(t);
  for (int i = 0; i < list.rows(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (list.bought[k]) continue;
    SetCantBuy(i, cash < list.prices[k] || BusinessLocked(list.businesses[k]));
  }
}

// The same index means a different upgrade on each tab, so the open tab decides which list is
// charged.
void UpgradeManager::Upgrade(int index) {
  if (moneyOrAngel == 0)
    MoneyUpgrade(index);
  else
    AngelUpgrade(index);
}

void UpgradeManager::MoneyUpgrade(int index) {
  const int t = CurrentTheme();
  Buy(Cash(t), index, t);
}

void UpgradeManager::AngelUpgrade(int index) {
  const int t = CurrentTheme();
  Buy(Angels(t), index, t);
}

// Handles a purchase in either currency: check, pay, record, update the row, restart the list if
// it is complete, then apply the effect. An index out of range or a row already bought returns
// with nothing changed.
void UpgradeManager::Buy(const List& list, int index, int t) {
  if (index < 0 || index >= list.rows()) return;
  const auto i = static_cast<std::size_t>(index);
  if (list.bought[i]) return;
  // Copied before anything changes, so the effect applied at the end does not depend on what a
  // rebuild does to the list.
  const BigInteger price = list.prices[i];
  const int type = list.types[i], amount = list.amounts[i], business = list.businesses[i];
  auto rebuild = [this, &list] { list.angel ? ShowAngelUpgradePanel() : ShowMoneyUpgradePanel(); };
  auto saveBought = [&list, t](int row, int state) {
    if (list.angel)
      SaveData::SaveAngelUpgradeUnlockSituation(row, state, t);
    else
      SaveData::SaveMoneyUpgradeUnlockSituation(row, state, t);
  };

  // Without a wallet the purchase counts as unaffordable; past the check below the pointer is
  // known to be set.
  CalculationManager* wallet = CalculationManager::instance;
  // The price is checked now, in the tab's own currency, whatever the row's cover shows.
  const bool affordable = wallet && !BusinessLocked(business) &&
                          (list.angel ? wallet->AngelEnough(price, t) : wallet->MoneyEnough(price, t));
  if (!affordable) {
    SetCantBuy(index, true);
    return;
  }

  // Stays alive to the end of the function, so the payment, the bought flag, a new layer and the
  // effect all fall within one group.
  SaveData::FlushGroup group;
  if (list.angel)
    wallet->CalculateAngel(-price, t);
  else
    wallet->CalculateMoney(-price, t);
  saveBought(index, 1);
  SaveSettings::AddCount(SaveSettings::Count::upgrades, 1);
  // The flag in memory is set as well as the saved one, because the layer test below reads it.
  list.bought[i] = true;
  if (platform::Node* stamp = upgradeBought[i]) {
    // The row says "bought" for a moment, then the list is built again without it (if the
    // screen still shows that list).
    platform::SetActive(stamp, true);
    // The list object may be gone when the timer fires, so the callback takes this value instead
    // of a reference to the list.
    const bool angelList = list.angel;
    platform::Engine::Get().scheduler.Invoke(
        [this, stamp, angelList, t] {
          platform::SetActive(stamp, false);
          if (!UIManager::instance || UIManager::instance->nowUIType != UIType::upgrade) return;
          if (CurrentTheme() != t || (moneyOrAngel == 1) != angelList) return;
          angelList ? ShowAngelUpgradePanel() : ShowMoneyUpgradePanel();
        },
        kBoughtSeconds, "UpgradeManager.HideBoughtRow");
  } else {
    platform::SetActive(upgradeGroup[i], false);
    rebuild();
  }

  // Only the first rows() flags count; slots beyond the list would otherwise keep a layer from
  // completing.
  if (std::all_of(list.bought.begin(), list.bought.begin() + list.rows(), [](bool b) { return b; })) {
    // A layer is complete: the whole list comes back at 100,000,000 times its prices.
    const int layer = std::min(list.layer + 1, kMaxLayers);
    // At kMaxLayers the layer number stays put, but the rows are still reopened below.
    if (list.angel) {
      SaveData::SaveAngelUpgradeLayer(layer, t);
      SaveData::SaveUpgradeTipsSituationAngel(0, t);
    } else {
      SaveData::SaveMoneyUpgradeLayer(layer, t);
      SaveData::SaveUpgradeTipsSituationMoney(0, t);
    }
    // Also overwrites the bought state saved for this purchase a moment ago, so this loop has to
    // come after it.
    for (int row = 0; row < list.rows(); ++row) saveBought(row, 0);
    // The rows are all new again: hints start over, also those of scans made before.
    list.tempMarker = 0;
    // The slot now holds a fresh row, so the stamp goes at once instead of waiting for its timer.
    platform::SetActive(upgradeBought[i], false);
    rebuild();
  }
  ApplyEffect(t, type, amount, business);
}

// Turns the business code into an inclusive range: 20 covers 0 to 9, 21 covers 10 to 19, and a
// code such as 7 covers 7 alone. A range outside the businesses returns without effect.
void UpgradeManager::ApplyEffect(int t, int type, int amount, int business) {
  BusinessManager* bm = BusinessManager::instance;
  const int first = business == 20 ? 0 : business == 21 ? 10 : business;
  const int last = business == 20 ? 9 : business == 21 ? 19 : business;
  if (first < 0 || last >= BusinessManager::kBusinessCount) return;
  switch (type) {
    case kProfitMultiple:
      // Multiples compound: a stored 3 with an amount of 3 becomes 9. They are saved even without
      // a BusinessManager; only the refresh is skipped.
      for (int b = first; b <= last; ++b) {
        BigInteger m = SaveData::GetBusinessProfitMultipleTemporary(b);
        m *= BigInteger(amount);
        SaveData::SaveBusinessProfitMultipleTemporary(b, m);
        if (bm) bm->FreshBusinessProfit(b);
      }
      break;
    case kFreeLevels:
      // Levels go to a single business, so the whole-map codes 20 and 21 do nothing here.
      if (!bm || business > 19) break;
      bm->BusinessLvUp(business, amount);
      bm->FreshBusinessLevel(business);
      bm->FreshBusinessProfit(business);
      {
        float restart = 0;
        bm->FreshBusinessProductTime(business, restart);
      }
      if (bm->LvUpType() == 3) {
        // The cache holds the full price; while half price runs the price comes back halved.
        BigInteger hundred = bm->ShowBusinessLvUpPrice(business, 100);
        // Dividing by 10 gives the map: business 7 is on map 0, business 13 on map 1. A full price
        // of 1,000 comes back as 500 and is doubled to 1,000 for the cache.
        if (bm->HalfPriceRunning(business / 10)) hundred *= BigInteger(2);
        bm->LvUp100Money[static_cast<std::size_t>(business)] = std::move(hundred);
      }
      bm->SwitchLvUpType();
      break;
    case kAngelBonus:
      // The bonus adds instead of multiplying: 2 with an amount of 3 becomes 5. It is saved per
      // map whatever the business code, but profits are refreshed here only for whole-map codes.
      SaveData::SaveAngelMultiple(SaveData::GetAngelMultiple(t) + amount, t);
      if (bm && business >= 20)
        for (int b = first; b <= last; ++b) bm->FreshBusinessProfit(b);
      break;
    default:
      break;
  }
}

// The cover is set only while the row is visible. Layout runs last in both cases, since the row
// may just have been hidden.
void UpgradeManager::ShowDiaUpgrade() {
  const int t = CurrentTheme();
  const bool bought = SaveData::GetDiaUpgradeSituation(t) != 0;
  platform::SetActive(diaGroup, !bought);
  if (!bought) platform::SetActive(diaCantBuy, SaveData::GetPlayerDia() < kDiaPrice);
  LayOut();
}

void UpgradeManager::DiaUpgrade() {
  const int t = CurrentTheme();
  CalculationManager* wallet = CalculationManager::instance;
  if (!wallet) return;
  if (!wallet->DiaEnough(kDiaPrice)) {
    // Being short of dia gives a tip and opens the dia panel; either is skipped when its manager
    // is absent.
    if (PopTextTipsManager::instance)
      PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue("您的钻石不够，欢迎购买"));
    if (UIManager::instance) UIManager::instance->ShowGetDiaPanel();
    return;
  }
  // Bought once per map; its row is gone afterwards.
  if (SaveData::GetDiaUpgradeSituation(t) != 0) return;
  SaveData::FlushGroup group;
  // Payment, boost and the bought flag are written together, and the flag must be saved before
  // ShowDiaUpgrade reads it to hide the row.
  wallet->CalculateDia(-kDiaPrice);
  wallet->CalculateBoost(kDiaBoost, t);
  SaveData::SaveDiaUpgradeSituation(1, t);
  SaveSettings::AddCount(SaveSettings::Count::upgrades, 1);
  ShowDiaUpgrade();
}
