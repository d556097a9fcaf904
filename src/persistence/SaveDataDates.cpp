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
  return platform::FromArray(DateTimeScript::GetDateTime_Now());
}

// The boost end moments, read every frame: the stored date is kept typed (see SaveDataStore.h);
// an absent one still reads as the present moment each time.
struct KeptDate {
  savedata::StoredDate state = savedata::StoredDate::kAbsent;
  platform::LocalDateTime t{};
  int64_t seconds = 0;  // civil seconds of t
};
savedata::Slots<KeptDate, 2> profitEnds, speedEnds, halfPriceEnds;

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

// Read once a second by the production loop; an end beyond its period is stored anew and read back.
const KeptDate& ReadKept(savedata::Slots<KeptDate, 2>& slots, const char* base, int t, int64_t period) {
  const auto read = [base, t] {
    KeptDate r;
    r.state = savedata::ReadDate(Key(base, t), r.t);
    r.seconds = platform::CivilSeconds(r.t);
    return r;
  };
  const KeptDate* d = &slots.Get(t, read);
  if (d->state == savedata::StoredDate::kDamaged) savedata::LogDamagedDate(Key(base, t));
  if (d->state == savedata::StoredDate::kValid) {
    const int64_t now = platform::CivilSeconds(platform::Engine::Get().clock.Now());
    if (d->seconds - now > period) {
      savedata::WriteDate(Key(base, t), platform::ToArray(platform::FromCivilSeconds(now + period)));
      d = &slots.Get(t, read);
    }
  }
  return *d;
}

platform::LocalDateTime ReadKeptDateOrNow(savedata::Slots<KeptDate, 2>& slots, const char* base, int t,
                                          int64_t period) {
  const KeptDate& d = ReadKept(slots, base, t, period);
  if (d.state == savedata::StoredDate::kValid) return d.t;
  return platform::FromArray(DateTimeScript::GetDateTime_Now());
}

}  // namespace

platform::LocalDateTime SaveData::GetGatherTime() { return ReadDateOrNow("GatherNameStr"); }
void SaveData::SaveGatherTime(const platform::DateArray& a) { savedata::WriteDate("GatherNameStr", a); }

bool SaveData::HasGatherTime() { return savedata::Store().HasKey("GatherNameStrnowyear"); }

namespace {
savedata::Slots<platform::LocalDateTime, 1> playedUntil;  // what the getter returns
}  // namespace

platform::LocalDateTime SaveData::GetPlayedUntil() {
  return playedUntil.Get(0, [] {
    platform::LocalDateTime t;
    return savedata::ReadDate("PlayedUntil", t) == savedata::StoredDate::kValid ? t : platform::LocalDateTime{};
  });
}
void SaveData::SavePlayedUntil(const platform::DateArray& a) {
  // Written and read every second of play: the slot takes the new moment, the others stay.
  const uint64_t before = savedata::Store().Version();
  savedata::WriteDate("PlayedUntil", a, false);
  savedata::Absorb(before);
  const platform::LocalDateTime t = platform::FromArray(a);
  playedUntil.Put(0, savedata::IsValid(t) ? t : platform::LocalDateTime{});
}

platform::LocalDateTime SaveData::GetPraiseTime() { return ReadTimerEnd("PraiseTime", kPraisePeriod); }
void SaveData::SavePraiseTime(const platform::DateArray& a) { savedata::WriteDate("PraiseTime", a); }

platform::LocalDateTime SaveData::GetBusinessProfitTime(int t) {
  return ReadKeptDateOrNow(profitEnds, "BusinessProfitTime", t, kBoostPeriod);
}
void SaveData::SaveBusinessProfitTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessProfitTime", t), a);
}

platform::LocalDateTime SaveData::GetBusinessSpeedTime(int t) {
  return ReadKeptDateOrNow(speedEnds, "BusinessSpeedTime", t, kBoostPeriod);
}
void SaveData::SaveBusinessSpeedTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessSpeedTime", t), a);
}

platform::LocalDateTime SaveData::GetBusinessHalfPriceTime(int t) {
  return ReadKeptDateOrNow(halfPriceEnds, "BusinessHalfPriceTime", t, kHalfPricePeriod);
}

std::optional<int64_t> SaveData::GetBoostEndSeconds(BoostEnd which, int t) {
  static constexpr std::array<const char*, 3> kBases{"BusinessProfitTime", "BusinessSpeedTime",
                                                     "BusinessHalfPriceTime"};
  static const std::array<savedata::Slots<KeptDate, 2>*, 3> slots{&profitEnds, &speedEnds, &halfPriceEnds};
  static constexpr std::array<int64_t, 3> kPeriods{kBoostPeriod, kBoostPeriod, kHalfPricePeriod};
  const auto w = static_cast<std::size_t>(which);
  if (w >= 3 || t < 0 || t > 1) return std::nullopt;
  const KeptDate& d = ReadKept(*slots[w], kBases[w], t, kPeriods[w]);
  if (d.state == savedata::StoredDate::kValid) return d.seconds;
  return std::nullopt;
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
