#include <array>

#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using savedata::Key;

namespace {

// An absent date reads as now, so every end-of-effect date reads as already expired.
platform::LocalDateTime ReadDateOrNow(std::string_view prefix) {
  platform::LocalDateTime t;
  const savedata::StoredDate state = savedata::ReadDate(prefix, t);
  if (state == savedata::StoredDate::kValid) return t;
  if (state == savedata::StoredDate::kDamaged) savedata::LogDamagedDate(prefix);
  // Nothing is written back, so a missing or damaged date gives a later moment on each call as the
  // clock moves on.
  return platform::FromArray(DateTimeScript::GetDateTime_Now());
}

// How far ahead each timer can end when set: the wheel's free spin, the time box and the daily
// chain 10 hours, the sign-in gift a day, rocket and double profit at most a day, half price
// three minutes, the angel exchange two hours, the rate prompt eight hours.
constexpr int64_t kHour = 3600;
constexpr int64_t kTurnTablePeriod = 10 * kHour, kTimeBoxPeriod = 10 * kHour, kDailyTaskPeriod = 10 * kHour;
constexpr int64_t kSignInPeriod = 24 * kHour, kBoostPeriod = 24 * kHour, kHalfPricePeriod = int64_t{3} * 60;
constexpr int64_t kAngelExchangePeriod = 2 * kHour, kPraisePeriod = 8 * kHour;

// A clock that ran ahead and was put right leaves ends far off: an end further ahead than its
// timer's own period reads as that period from now, and is stored so, so that it counts down
// from then on.
platform::LocalDateTime WithinPeriod(std::string_view prefix, const platform::LocalDateTime& end, int64_t period) {
  const platform::LocalDateTime now = platform::FromArray(DateTimeScript::GetDateTime_Now());
  if (platform::SecondsBetween(now, end) <= static_cast<double>(period)) return end;
  const platform::LocalDateTime capped = platform::AddSeconds(now, period);
  savedata::WriteDate(prefix, platform::ToArray(capped));
  return capped;
}

platform::LocalDateTime ReadTimerEnd(std::string_view prefix, int64_t period) {
  return WithinPeriod(prefix, ReadDateOrNow(prefix), period);
}

constexpr int64_t PeriodOf(model::BoostEnd which) {
  return which == model::BoostEnd::kHalfPrice ? kHalfPricePeriod : kBoostPeriod;
}

// An end beyond its period is stored anew and read back; a damaged one is logged.
const model::StoredMoment& MendKept(const model::GameState& state, model::BoostEnd which, int t, int64_t now) {
  const model::StoredMoment& d = state.BoostEndOf(which, t);
  if (d.state == savedata::StoredDate::kDamaged)
    savedata::LogDamagedDate(Key(model::GameState::BoostEndBase(which), t));
  // Written through the store, which the state observes.
  if (d.state == savedata::StoredDate::kValid && d.seconds - now > PeriodOf(which))
    savedata::WriteDate(Key(model::GameState::BoostEndBase(which), t),
                        platform::ToArray(platform::FromCivilSeconds(now + PeriodOf(which))));
  return d;
}

// Read every frame by the production loop: an end within its period, or none, needs nothing
// written or logged.
inline const model::StoredMoment& ReadKept(const model::GameState& state, model::BoostEnd which, int t, int64_t now) {
  const model::StoredMoment& d = state.BoostEndOf(which, t);
  if (d.state == savedata::StoredDate::kAbsent ||
      (d.state == savedata::StoredDate::kValid && d.seconds - now <= PeriodOf(which)))
    return d;
  return MendKept(state, which, t, now);
}

int64_t NowSeconds() { return platform::Engine::Get().clock.NowSeconds(); }

platform::LocalDateTime ReadKeptDateOrNow(model::BoostEnd which, int t) {
  if (t >= 0 && t < model::GameState::kMaps) {
    const model::StoredMoment& d = ReadKept(savedata::State(), which, t, NowSeconds());
    if (d.state == savedata::StoredDate::kValid) return d.t;
    return platform::FromArray(DateTimeScript::GetDateTime_Now());
  }
  return ReadTimerEnd(Key(model::GameState::BoostEndBase(which), t), PeriodOf(which));
}

}  // namespace

platform::LocalDateTime SaveData::GetGatherTime() { return ReadDateOrNow("GatherNameStr"); }
void SaveData::SaveGatherTime(const platform::DateArray& a) { savedata::WriteDate("GatherNameStr", a); }

// Tests for one key alone, so a date with another component damaged still counts as present,
// though GetGatherTime then answers with now.
bool SaveData::HasGatherTime() { return savedata::Store().HasKey("GatherNameStrnowyear"); }

platform::LocalDateTime SaveData::GetPlayedUntil() { return savedata::State().playedUntil(); }
// Written and read every second of play, without a flush.
void SaveData::SavePlayedUntil(const platform::DateArray& a) { savedata::State().SetPlayedUntil(a); }

platform::LocalDateTime SaveData::GetPraiseTime() { return ReadTimerEnd("PraiseTime", kPraisePeriod); }
void SaveData::SavePraiseTime(const platform::DateArray& a) { savedata::WriteDate("PraiseTime", a); }

platform::LocalDateTime SaveData::GetBusinessProfitTime(int t) {
  return ReadKeptDateOrNow(model::BoostEnd::kProfit, t);
}
void SaveData::SaveBusinessProfitTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessProfitTime", t), a);
}

platform::LocalDateTime SaveData::GetBusinessSpeedTime(int t) { return ReadKeptDateOrNow(model::BoostEnd::kSpeed, t); }
void SaveData::SaveBusinessSpeedTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessSpeedTime", t), a);
}

platform::LocalDateTime SaveData::GetBusinessHalfPriceTime(int t) {
  return ReadKeptDateOrNow(model::BoostEnd::kHalfPrice, t);
}

std::optional<int64_t> SaveData::GetBoostEndSeconds(BoostEnd which, int t) {
  if (static_cast<unsigned>(which) >= 3 || t < 0 || t > 1) return std::nullopt;
  const model::StoredMoment& d = ReadKept(savedata::State(), which, t, NowSeconds());
  if (d.state == savedata::StoredDate::kValid) return d.seconds;
  return std::nullopt;
}

void SaveData::GetBoostTimesLeft(int64_t now, std::array<double, 6>& left) {
  // In the order the frame keeps them.
  static constexpr std::array<model::BoostEnd, 3> kEnds{model::BoostEnd::kSpeed, model::BoostEnd::kProfit,
                                                        model::BoostEnd::kHalfPrice};
  const model::GameState& state = savedata::State();
  for (std::size_t w = 0; w < 3; ++w)
    for (int t = 0; t < 2; ++t) {
      const model::StoredMoment& d = ReadKept(state, kEnds[w], t, now);
      left[w * 2 + static_cast<std::size_t>(t)] =
          d.state == savedata::StoredDate::kValid ? static_cast<double>(d.seconds - now) : 0.0;
    }
}
void SaveData::SaveBusinessHalfPriceTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessHalfPriceTime", t), a);
}

platform::LocalDateTime SaveData::GetDailyTaskOverTime(int t) {
  return ReadTimerEnd(Key("DayTaskOverTime", t), kDailyTaskPeriod);
}
void SaveData::SaveDailyTaskOverTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("DayTaskOverTime", t), a);
}

platform::LocalDateTime SaveData::GetTaskTimeBoxUnlockTime() {
  platform::LocalDateTime t;
  const savedata::StoredDate state = savedata::ReadDate("TaskTimeBoxUnlockTime", t);
  if (state == savedata::StoredDate::kValid) return WithinPeriod("TaskTimeBoxUnlockTime", t, kTimeBoxPeriod);
  if (state == savedata::StoredDate::kDamaged) savedata::LogDamagedDate("TaskTimeBoxUnlockTime");
  // The first box opens ten hours in; stored at once so the moment does not move on.
  const platform::DateArray opens = DateTimeScript::GetNewDateTime(0, 0, 0, 10, 0, 0);
  SaveTaskTimeBoxUnlockTime(opens);
  return platform::FromArray(opens);
}
void SaveData::SaveTaskTimeBoxUnlockTime(const platform::DateArray& a) {
  savedata::WriteDate("TaskTimeBoxUnlockTime", a);
}

platform::LocalDateTime SaveData::GetTurnTableOverTime() {
  return ReadTimerEnd("DayTurnTableOverTime", kTurnTablePeriod);
}
void SaveData::SaveTurnTableOverTime(const platform::DateArray& a) { savedata::WriteDate("DayTurnTableOverTime", a); }

platform::LocalDateTime SaveData::GetTakeSignInTime() { return ReadTimerEnd("TakeSignInTime", kSignInPeriod); }
void SaveData::SaveTakeSignInTime(const platform::DateArray& a) { savedata::WriteDate("TakeSignInTime", a); }

platform::LocalDateTime SaveData::GetAngelExchangeTime(int t) {
  return ReadTimerEnd(Key("AngelExchangeTime", t), kAngelExchangePeriod);
}
void SaveData::SaveAngelExchangeTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("AngelExchangeTime", t), a);
}
