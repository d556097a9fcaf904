/*
 * Accumulates play time, cash earned per map and the best income in memory and writes them to
 * SaveSettings. Start loads the stored figures and takes the present career totals as the
 * baseline, so it must run before the first Tick. Update calls Tick at intervals, and pausing or
 * quitting calls it at once. Taps and completed videos bypass Tick and are added directly.
 */
#include "progression/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bridge/VexListener.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"

using platform::BigInteger;
using C = SaveSettings::Count;
using A = SaveSettings::Amount;

StatsManager::~StatsManager() {
  // The handler captures this, so it must be removed before the object goes. Token 0 means none
  // was registered.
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
  seenCareer_ = {SaveData::GetPlayerCareerMoneyValue(0), SaveData::GetPlayerCareerMoneyValue(1)};
  played_ = SaveSettings::GetCount(C::playedSeconds);
  earned_ = {SaveSettings::GetAmount(A::cashEarned0), SaveSettings::GetAmount(A::cashEarned1)};
  best_ = SaveSettings::GetAmount(A::bestIncome);
}

void StatsManager::Update(float dt) {
  unsavedPlay_ += dt;
  sinceTick_ += dt;
  if (sinceTick_ < kTickSeconds) return;
  // Dropping the excess loses no play time, because unsavedPlay_ keeps its own sum.
  sinceTick_ = 0;
  Tick();
}

void StatsManager::Tick() {
  if (frozen_) return;
  if (unsavedPlay_ >= 1) {
    // Only whole seconds are stored: 30.4 saves 30 and carries 0.4 to the next tick.
    const double whole = std::floor(unsavedPlay_);
    // The sum is made in double and capped before the cast, so it cannot overflow int.
    played_ = static_cast<int>(std::min<double>(played_ + whole, std::numeric_limits<int>::max()));
    SaveSettings::SaveCount(C::playedSeconds, played_);
    unsavedPlay_ -= whole;
  }
  for (int t = 0; t < 2; ++t) {
    const auto i = static_cast<std::size_t>(t);
    const BigInteger& career = SaveData::GetPlayerCareerMoneyValue(t);
    if (career == seenCareer_[i]) continue;
    // A total that went down (an imported or damaged save) is the new starting point.
    if (career > seenCareer_[i]) {
      // Only the difference since the last tick is added: a career total going from 500 to 800
      // earns 300.
      earned_[i] += career - seenCareer_[i];
      SaveSettings::SaveAmount(t == 0 ? A::cashEarned0 : A::cashEarned1, earned_[i]);
    }
    seenCareer_[i] = career;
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
  // Returning from a pause writes nothing.
  if (paused) WriteCounts();
}

void StatsManager::OnApplicationQuit() { WriteCounts(); }

void StatsManager::CountTap() {
  if (!frozen_) SaveSettings::AddCount(C::taps, 1);
}

void StatsManager::WriteCounts() { Tick(); }
