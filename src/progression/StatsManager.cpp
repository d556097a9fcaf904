#include "progression/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bridge/VexListener.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"
#include "progression/UpgradeManager.h"

using platform::BigInteger;
using C = SaveSettings::Count;
using A = SaveSettings::Amount;

StatsManager::~StatsManager() {
  if (videoToken_) VexListener::VideoAdsCompletedEvent.Remove(videoToken_);
  if (instance == this) instance = nullptr;
}

void StatsManager::Awake() {
  instance = this;
  videoToken_ = VexListener::VideoAdsCompletedEvent.Add([this](int32_t) {
    if (!frozen_) SaveSettings::AddCount(C::videos, 1);
  });
}

void StatsManager::Start() {
  seen_ = Look();
  played_ = SaveSettings::GetCount(C::playedSeconds);
  earned_ = {SaveSettings::GetAmount(A::cashEarned0), SaveSettings::GetAmount(A::cashEarned1)};
  best_ = SaveSettings::GetAmount(A::bestIncome);
}

StatsManager::Seen StatsManager::Look() {
  Seen s;
  for (int t = 0; t < 2; ++t) {
    const auto i = static_cast<std::size_t>(t);
    s.career[i] = SaveData::GetPlayerCareerMoneyValue(t);
    s.angels[i] = SaveData::GetPlayerAngelValue(t);
    s.revives[i] = SaveData::GetReviveTimes(t);
    s.absence[i] = SaveData::GetOffLineTime(t);
    // Every list that came back counts as all its rows bought.
    int bought = SaveData::GetDiaUpgradeSituation(t) == 1 ? 1 : 0;
    const int angelRows = UpgradeManager::instance ? UpgradeManager::instance->AngelRows(t) : 0;
    const int cashLayer = std::min(SaveData::GetMoneyUpgradeLayer(t), UpgradeManager::kMaxLayers);
    const int angelLayer = std::min(SaveData::GetAngelUpgradeLayer(t), UpgradeManager::kMaxLayers);
    bought += cashLayer * UpgradeManager::kCashRows + angelLayer * angelRows;
    for (int r = 0; r < UpgradeManager::kRowSlots; ++r) {
      bought += SaveData::GetMoneyUpgradeUnlockSituation(r, t) == 1 ? 1 : 0;
      bought += SaveData::GetAngelUpgradeUnlockSituation(r, t) == 1 ? 1 : 0;
    }
    s.upgrades[i] = bought;
  }
  for (int b = 0; b < 20; ++b)
    for (int id = 0; id < 3; ++id) s.managers += SaveData::GetManagerState(b, id) != 0 ? 1 : 0;
  return s;
}

void StatsManager::Update(float dt) {
  unsavedPlay_ += dt;
  sinceTick_ += dt;
  if (sinceTick_ < kTickSeconds) return;
  sinceTick_ = 0;
  Tick();
}

void StatsManager::Tick() {
  if (frozen_) return;
  if (unsavedPlay_ >= 1) {
    const double whole = std::floor(unsavedPlay_);
    played_ = static_cast<int>(std::min<double>(played_ + whole, std::numeric_limits<int>::max()));
    SaveSettings::SaveCount(C::playedSeconds, played_);
    unsavedPlay_ -= whole;
  }
  for (int t = 0; t < 2; ++t) {
    const auto i = static_cast<std::size_t>(t);
    const BigInteger& career = SaveData::GetPlayerCareerMoneyValue(t);
    if (career == seen_.career[i]) continue;
    // A total that went down (an imported or damaged save) is the new starting point.
    if (career > seen_.career[i]) {
      earned_[i] += career - seen_.career[i];
      SaveSettings::SaveAmount(t == 0 ? A::cashEarned0 : A::cashEarned1, earned_[i]);
    }
    seen_.career[i] = career;
  }
  if (const BusinessManager* bm = BusinessManager::instance) {
    const BigInteger income = bm->TimeTravel(1);
    if (income > best_) {
      best_ = income;
      SaveSettings::SaveAmount(A::bestIncome, best_);
    }
  }
}

void StatsManager::OnApplicationPause(bool paused) {
  if (paused) WriteCounts();
}

void StatsManager::OnApplicationQuit() { WriteCounts(); }

void StatsManager::CountTap() {
  if (!frozen_) SaveSettings::AddCount(C::taps, 1);
}

void StatsManager::WriteCounts() {
  Tick();
  Sample();
}

void StatsManager::Sample() {
  if (frozen_) return;
  Seen now = Look();
  // Earnings are the ticks' to count.
  now.career = seen_.career;
  for (int t = 0; t < 2; ++t) {
    const auto i = static_cast<std::size_t>(t);
    // A figure that went down (an exchange, a purchase with angels) is the new starting point.
    if (now.angels[i] > seen_.angels[i])
      SaveSettings::SaveAmount(A::angels, SaveSettings::GetAmount(A::angels) + (now.angels[i] - seen_.angels[i]));
    if (now.revives[i] > seen_.revives[i]) SaveSettings::AddCount(C::exchanges, now.revives[i] - seen_.revives[i]);
    if (now.upgrades[i] > seen_.upgrades[i]) SaveSettings::AddCount(C::upgrades, now.upgrades[i] - seen_.upgrades[i]);
    // A banked absence that is gone was paid out.
    if (now.absence[i] < seen_.absence[i] && seen_.absence[i] >= 1) {
      const int paid = static_cast<int>(std::min(seen_.absence[i], 2.0e9f));
      if (paid > SaveSettings::GetCount(C::longestAbsence)) SaveSettings::SaveCount(C::longestAbsence, paid);
    }
  }
  if (now.managers > seen_.managers) SaveSettings::AddCount(C::managers, now.managers - seen_.managers);
  seen_ = now;
}
