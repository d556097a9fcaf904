// The upgrade hint scans: is there an upgrade beyond the already-hinted marker that the player
// can now afford, and is the dia upgrade within reach.
#include "persistence/SaveData.h"
#include "progression/UpgradeList.h"
#include "progression/UpgradeManager.h"

using platform::BigInteger;

bool UpgradeManager::Scan(const List& list, int from, const BigInteger& held, int& r) const {
  for (int i = from; i < list.rows(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (list.bought[k]) continue;
    if (held < list.prices[k]) return false;
    const int business = list.businesses[k];
    if (business <= 19 && SaveData::GetBusinessLevel(business) == 0) return false;
    r = i + 1;
  }
  return true;
}

bool UpgradeManager::MoneyChangeInMainPanel(int theme) {
  if (theme < 0 || theme > 1) return false;
  const List list = Cash(theme);
  if (list.storedMarker > kCashRows - 1) return false;
  int r = 0;
  Scan(list, list.storedMarker, SaveData::GetPlayerMoneyValue(theme), r);
  // Nothing new within reach now: opening the screen marks nothing more as seen.
  moneyUpgradeTipsSituationTemp = r == 0 ? list.storedMarker : r;
  return r != 0;
}

bool UpgradeManager::AngelChangeInMainPanel(int theme) {
  if (theme < 0 || theme > 1) return false;
  const List list = Angels(theme);
  if (list.storedMarker >= list.rows()) return false;
  int r = 0;
  Scan(list, list.storedMarker, SaveData::GetPlayerAngelValue(theme), r);
  angelUpgradeTipsSituationTemp = r == 0 ? list.storedMarker : r;
  return r != 0;
}

bool UpgradeManager::DiaChangeInMainPanel() {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  if (SaveData::GetUpgradeTipsSituationDia(t) == 1 || SaveData::GetPlayerDia() < kDiaPrice ||
      SaveData::GetDiaUpgradeSituation(t) != 0)
    return false;
  // Stored at once, so the dia hint is reported a single time until this flag is cleared.
  SaveData::SaveUpgradeTipsSituationDia(1, t);
  return true;
}
