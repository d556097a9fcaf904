/*
 * Stores dates as six integer components under a text prefix and reads them back as a
 * LocalDateTime. The plain getters go through ReadDateOrNow and read the store on each call, while
 * the boost ends and the played-until moment sit in slots that follow the store's version. The
 * boost setters do not absorb their write, so the changed version empties the slots and the next
 * read fetches the new end. SavePlayedUntil absorbs its write and refills its own slot, which
 * leaves the boost slots current.
 */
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

// The boost end moments, read every frame: the stored date is kept typed (see SaveDataStore.h);
// an absent one still reads as the present moment each time.
struct KeptDate {
  // Check state before using t or seconds: for an absent or damaged date both come from the
  // default t, not from the store.
  savedata::StoredDate state = savedata::StoredDate::kAbsent;
  platform::LocalDateTime t{};
  int64_t seconds = 0;  // civil seconds of t
};
savedata::Slots<KeptDate, 2> profitEnds, speedEnds, halfPriceEnds;

// The key is built and the store read only when the slot is out of date. An index other than 0 or
// 1 has no slot and lands in a shared spare value, so use the returned reference before the next
// read through the same slots.
const KeptDate& ReadKept(savedata::Slots<KeptDate, 2>& slots, const char* base, int t) {
  const KeptDate& d = slots.Get(t, [base, t] {
    KeptDate r;
    r.state = savedata::ReadDate(Key(base, t), r.t);
    r.seconds = platform::CivilSeconds(r.t);
    return r;
  });
  if (d.state == savedata::StoredDate::kDamaged) savedata::LogDamagedDate(Key(base, t));
  return d;
}

platform::LocalDateTime ReadKeptDateOrNow(savedata::Slots<KeptDate, 2>& slots, const char* base, int t) {
  const KeptDate& d = ReadKept(slots, base, t);
  if (d.state == savedata::StoredDate::kValid) return d.t;
  return platform::FromArray(DateTimeScript::GetDateTime_Now());
}

}  // namespace

platform::LocalDateTime SaveData::GetGatherTime() { return ReadDateOrNow("GatherNameStr"); }
void SaveData::SaveGatherTime(const platform::DateArray& a) { savedata::WriteDate("GatherNameStr", a); }

// Tests for one key alone, so a date with another component damaged still counts as present,
// though GetGatherTime then answers with now.
bool SaveData::HasGatherTime() { return savedata::Store().HasKey("GatherNameStrnowyear"); }

namespace {
savedata::Slots<platform::LocalDateTime, 1> playedUntil;  // what the getter returns
}  // namespace

// An absent or damaged moment reads as a default LocalDateTime, not as now, and is not logged.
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
  // Absorb has to come before Put: Put asks for the current epoch, and an unabsorbed write would
  // start a new one and empty the boost slots too.
  savedata::Absorb(before);
  const platform::LocalDateTime t = platform::FromArray(a);
  playedUntil.Put(0, savedata::IsValid(t) ? t : platform::LocalDateTime{});
}

platform::LocalDateTime SaveData::GetPraiseTime() { return ReadDateOrNow("PraiseTime"); }
void SaveData::SavePraiseTime(const platform::DateArray& a) { savedata::WriteDate("PraiseTime", a); }

platform::LocalDateTime SaveData::GetBusinessProfitTime(int t) {
  return ReadKeptDateOrNow(profitEnds, "BusinessProfitTime", t);
}
void SaveData::SaveBusinessProfitTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessProfitTime", t), a);
}

platform::LocalDateTime SaveData::GetBusinessSpeedTime(int t) {
  return ReadKeptDateOrNow(speedEnds, "BusinessSpeedTime", t);
}
void SaveData::SaveBusinessSpeedTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessSpeedTime", t), a);
}

platform::LocalDateTime SaveData::GetBusinessHalfPriceTime(int t) {
  return ReadKeptDateOrNow(halfPriceEnds, "BusinessHalfPriceTime", t);
}

// Gives no value for an absent or damaged date, where the date getters answer with now. With which
// at 1 and t at 0 it reads speedEnds under "BusinessSpeedTime0", so kBases, slots and the BoostEnd
// values must keep one order.
std::optional<int64_t> SaveData::GetBoostEndSeconds(BoostEnd which, int t) {
  static constexpr std::array<const char*, 3> kBases{"BusinessProfitTime", "BusinessSpeedTime",
                                                     "BusinessHalfPriceTime"};
  static const std::array<savedata::Slots<KeptDate, 2>*, 3> slots{&profitEnds, &speedEnds, &halfPriceEnds};
  const auto w = static_cast<std::size_t>(which);
  // The cast turns a negative enum value into a huge index, so the upper test on w catches it too.
  if (w >= 3 || t < 0 || t > 1) return std::nullopt;
  const KeptDate& d = ReadKept(*slots[w], kBases[w], t);
  if (d.state == savedata::StoredDate::kValid) return d.seconds;
  return std::nullopt;
}
void SaveData::SaveBusinessHalfPriceTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("BusinessHalfPriceTime", t), a);
}

platform::LocalDateTime SaveData::GetDailyTaskOverTime(int t) { return ReadDateOrNow(Key("DayTaskOverTime", t)); }
void SaveData::SaveDailyTaskOverTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("DayTaskOverTime", t), a);
}

platform::LocalDateTime SaveData::GetTaskTimeBoxUnlockTime() {
  platform::LocalDateTime t;
  const savedata::StoredDate state = savedata::ReadDate("TaskTimeBoxUnlockTime", t);
  if (state == savedata::StoredDate::kValid) return t;
  if (state == savedata::StoredDate::kDamaged) savedata::LogDamagedDate("TaskTimeBoxUnlockTime");
  // The first box opens ten hours in; stored at once so the moment does not move on.
  const platform::DateArray opens = DateTimeScript::GetNewDateTime(0, 0, 0, 10, 0, 0);
  // A damaged date is overwritten here as well, so this getter can write to the store and flush
  // it.
  SaveTaskTimeBoxUnlockTime(opens);
  return platform::FromArray(opens);
}
void SaveData::SaveTaskTimeBoxUnlockTime(const platform::DateArray& a) {
  savedata::WriteDate("TaskTimeBoxUnlockTime", a);
}

platform::LocalDateTime SaveData::GetTurnTableOverTime() { return ReadDateOrNow("DayTurnTableOverTime"); }
void SaveData::SaveTurnTableOverTime(const platform::DateArray& a) { savedata::WriteDate("DayTurnTableOverTime", a); }

platform::LocalDateTime SaveData::GetTakeSignInTime() { return ReadDateOrNow("TakeSignInTime"); }
void SaveData::SaveTakeSignInTime(const platform::DateArray& a) { savedata::WriteDate("TakeSignInTime", a); }

platform::LocalDateTime SaveData::GetAngelExchangeTime(int t) { return ReadDateOrNow(Key("AngelExchangeTime", t)); }
void SaveData::SaveAngelExchangeTime(const platform::DateArray& a, int t) {
  savedata::WriteDate(Key("AngelExchangeTime", t), a);
}
