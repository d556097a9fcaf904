// The manager hint scans: is there a manager beyond the already-hinted marker that the player
// can now afford, and the next-manager query.
#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "progression/WorkerManager.h"

using platform::BigInteger;

// Both ends are inclusive. Hired rows are skipped, and the first row that is too dear or locked
// ends the walk. r counts from base, so it is one past the last row found, relative to the map's
// first row.
bool WorkerManager::ScanCash(int from, int to, int base, const BigInteger& cash, int& r) const {
  for (int i = from; i <= to; ++i) {
    if (Hired(i)) continue;
    if (cash < Price(i) || !Unlocked(i)) return false;
    r = i - base + 1;
  }
  return true;
}

bool WorkerManager::MoneyChangeInMainPanel(int theme) {
  if (theme < 0 || theme > 1) return false;
  const BigInteger& cash = SaveData::GetPlayerMoneyValue(theme);
  const int m = storedMoneyMarker_[static_cast<std::size_t>(theme)];
  int r = 0;
  if (theme == 0) {
    if (m <= 9) {
      ScanCash(m, 9, 0, cash, r);
      ScanCash(20, 29, 0, cash, r);
    } else if (m >= 20 && m <= 29) {
      ScanCash(m, 29, 0, cash, r);
    } else {
      return false;
    }
  } else {
    if (m >= 20) return false;
    ScanCash(m + kTheme1First, kRowCount - 1, kTheme1First, cash, r);
  }
  // Nothing new within reach now: opening the screen marks nothing more as seen, so a manager
  // that was within reach once and no longer is lights the dot again when it comes back.
  moneyManagerTipsSituationTemp = r == 0 ? m : r;
  return r != 0;
}

bool WorkerManager::AngelChangeInMainPanel(int theme) {
  if (theme != 0) return false;
  const int s = storedAngelMarker_[0];
  if (s > 19) return false;
  const BigInteger& angels = SaveData::GetPlayerAngelValue(0);
  int r = 0;
  // As in the cash scan, a hired row is passed over: it has nothing left to offer.
  for (int i = s; i <= 19; ++i) {
    if (Hired(i)) continue;
    if (angels < Price(i) || !Unlocked(i)) break;
    r = i + 1;
  }
  angelManagerTipsSituationTemp = r == 0 ? s : r;
  return r != 0;
}

// Judges the first manager not yet hired, in row order, and no other: if that one is too dear the
// answer is false, even when a later one would be affordable.
bool WorkerManager::CanBuyManager() {
  const CalculationManager* wallet = CalculationManager::instance;
  if (!wallet) return false;
  if (SaveData::GetNowType() == 1) {
    for (int i = kTheme1First; i < kRowCount; ++i)
      if (!Hired(i)) return wallet->MoneyEnough(Price(i), 1);
    return false;
  }
  for (int first : {0, 10, 20})
    for (int i = first; i < first + 10; ++i)
      if (!Hired(i)) return CashRow(i) ? wallet->MoneyEnough(Price(i), 0) : wallet->AngelEnough(Price(i), 0);
  return false;
}
