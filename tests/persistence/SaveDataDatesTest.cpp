/*
 * Checks how SaveData keeps dates, each stored as six integer keys made of a prefix and a
 * component suffix. The tests read dates through the getters while the keys are absent, whole,
 * damaged or too far ahead, and look into the store to see what was written back. The manual clock
 * sets the present moment, so defaults and limits that depend on it come out exact. Tables of
 * getter and setter pairs let one loop put many dates through the same steps.
 */
#include <functional>
#include <string>
#include <vector>

#include "persistence/PersistenceFixture.h"
#include "persistence/SaveData.h"

namespace {

// One date with its getter and setter. The prefix already holds the theme number where there is
// one, so adding a component suffix gives the full key.
struct DateCase {
  const char* prefix;
  std::function<platform::LocalDateTime()> get;
  std::function<void(const platform::DateArray&)> save;
};

// Every date that reads as the present moment while absent; theme 1 where there is one.
std::vector<DateCase> DateCases() {
  using S = SaveData;
  using A = platform::DateArray;
  // TaskTimeBoxUnlockTime is left out because, while absent, it reads as ten hours from now and
  // not as now; it has a test of its own.
  return {
      {"GatherNameStr", [] { return S::GetGatherTime(); }, [](const A& a) { S::SaveGatherTime(a); }},
      {"PraiseTime", [] { return S::GetPraiseTime(); }, [](const A& a) { S::SavePraiseTime(a); }},
      {"BusinessProfitTime1", [] { return S::GetBusinessProfitTime(1); },
       [](const A& a) { S::SaveBusinessProfitTime(a, 1); }},
      {"BusinessSpeedTime1", [] { return S::GetBusinessSpeedTime(1); },
       [](const A& a) { S::SaveBusinessSpeedTime(a, 1); }},
      {"BusinessHalfPriceTime1", [] { return S::GetBusinessHalfPriceTime(1); },
       [](const A& a) { S::SaveBusinessHalfPriceTime(a, 1); }},
      {"DayTaskOverTime1", [] { return S::GetDailyTaskOverTime(1); },
       [](const A& a) { S::SaveDailyTaskOverTime(a, 1); }},
      {"DayTurnTableOverTime", [] { return S::GetTurnTableOverTime(); },
       [](const A& a) { S::SaveTurnTableOverTime(a); }},
      {"TakeSignInTime", [] { return S::GetTakeSignInTime(); }, [](const A& a) { S::SaveTakeSignInTime(a); }},
      {"AngelExchangeTime1", [] { return S::GetAngelExchangeTime(1); },
       [](const A& a) { S::SaveAngelExchangeTime(a, 1); }},
  };
}

std::string K(const char* prefix, const char* suffix) { return std::string(prefix) + suffix; }

}  // namespace

using SaveDataDates = PersistenceTest;

TEST_F(SaveDataDates, AbsentDatesReadAsNowAndStoreSixKeys) {
  // Within every timer's period, so that each reads back as stored.
  const platform::LocalDateTime end{2026, 3, 1, 12, 2, 9};
  // The end lies 129 seconds after kStart, which is 12:00:00 that day. That is inside the shortest
  // period in the timer table further down, the three minutes of the half price.
  for (const DateCase& c : DateCases()) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(c.get(), kStart);
    EXPECT_FALSE(store->HasKey(K(c.prefix, "nowyear")));  // reading writes nothing

    // The count is taken after the first read and compared by difference, so only the flush of the
    // one save below is measured: six keys, one flush.
    const int savesBefore = store->saves();
    c.save(platform::ToArray(end));
    EXPECT_EQ(store->saves(), savesBefore + 1);
    EXPECT_EQ(store->unflushedWrites(), 0);
    // The six components all differ, so a value stored under the wrong suffix would show. The
    // fallback 0 matches none of them, so a missing key fails as well.
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowyear"), 0), 2026);
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowmonth"), 0), 3);
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowday"), 0), 1);
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowhour"), 0), 12);
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowminute"), 0), 2);
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowsecond"), 0), 9);
    EXPECT_EQ(c.get(), end);
  }
  // Theme 0 keeps its own dates.
  EXPECT_EQ(SaveData::GetBusinessProfitTime(0), kStart);
}

TEST_F(SaveDataDates, AbsentDateFollowsTheClock) {
  // The default is worked out at the time of the read: an hour after kStart it is 13:00:00, not
  // the moment the game started.
  clock->Advance(3600);
  EXPECT_EQ(SaveData::GetBusinessSpeedTime(0), (platform::LocalDateTime{2026, 3, 1, 13, 0, 0}));
}

TEST_F(SaveDataDates, TimedBoxOpensTenHoursAfterFirstLookAndStays) {
  const platform::LocalDateTime opens{2026, 3, 1, 22, 0, 0};
  // Unlike the other dates, this first read writes: 12:00 plus ten hours is stored as 22:00 and
  // flushed, as the next two checks show.
  EXPECT_EQ(SaveData::GetTaskTimeBoxUnlockTime(), opens);
  EXPECT_EQ(store->GetInt("TaskTimeBoxUnlockTimenowhour", -1), 22);
  EXPECT_EQ(store->unflushedWrites(), 0);
  clock->Advance(3600);
  // An hour later the stored end still counts. A default worked out anew would give 23:00 here,
  // and the box would never open.
  EXPECT_EQ(SaveData::GetTaskTimeBoxUnlockTime(), opens);

  SaveData::SaveTaskTimeBoxUnlockTime({2026, 3, 1, 20, 15, 0});
  EXPECT_EQ(SaveData::GetTaskTimeBoxUnlockTime(), (platform::LocalDateTime{2026, 3, 1, 20, 15, 0}));
}

// A date whose year is stored but which is otherwise incomplete or impossible is damage
// from outside the game: it reads as the key's default, never as day 0 of month 0.
TEST_F(SaveDataDates, DamagedDatesReadAsTheirDefault) {
  const struct {
    const char* what;
    // The components to store as integers, by suffix. Those a case doesn't list keep the text
    // written over them in the loop.
    std::vector<std::pair<const char*, int>> keys;
  } cases[] = {
      {"year only", {{"nowyear", 2026}}},
      {"second missing", {{"nowyear", 2026}, {"nowmonth", 4}, {"nowday", 2}, {"nowhour", 3}, {"nowminute", 4}}},
      {"month 13",
       {{"nowyear", 2026}, {"nowmonth", 13}, {"nowday", 2}, {"nowhour", 3}, {"nowminute", 4}, {"nowsecond", 5}}},
      {"31 April",
       {{"nowyear", 2026}, {"nowmonth", 4}, {"nowday", 31}, {"nowhour", 3}, {"nowminute", 4}, {"nowsecond", 5}}},
      {"29 February 2027",
       {{"nowyear", 2027}, {"nowmonth", 2}, {"nowday", 29}, {"nowhour", 0}, {"nowminute", 0}, {"nowsecond", 0}}},
      {"hour 24",
       {{"nowyear", 2026}, {"nowmonth", 4}, {"nowday", 2}, {"nowhour", 24}, {"nowminute", 0}, {"nowsecond", 0}}},
      {"minute -1",
       {{"nowyear", 2026}, {"nowmonth", 4}, {"nowday", 2}, {"nowhour", 3}, {"nowminute", -1}, {"nowsecond", 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Mistyped components read as missing.
    for (const char* prefix : {"PraiseTime", "TaskTimeBoxUnlockTime"}) {
      // All six components are overwritten with text before each case. Otherwise the whole default
      // that the previous case wrote back for the timed box would supply the components this case
      // means to be missing.
      for (std::string_view s : SaveData::datetime) store->SetString(std::string(prefix).append(s), "gone");
    }
    for (const auto& [suffix, value] : c.keys) store->SetInt(K("PraiseTime", suffix), value);
    for (const auto& [suffix, value] : c.keys) store->SetInt(K("TaskTimeBoxUnlockTime", suffix), value);
    // The same damage is read under two keys because their defaults differ: the present moment for
    // one, ten hours from now for the other.
    EXPECT_EQ(SaveData::GetPraiseTime(), kStart);
    EXPECT_EQ(SaveData::GetTaskTimeBoxUnlockTime(), (platform::LocalDateTime{2026, 3, 1, 22, 0, 0}));
    // The timed box's default is written back whole.
    EXPECT_EQ(store->GetInt("TaskTimeBoxUnlockTimenowsecond", -1), 0);
    // Where a case stores a day it is 2, 29 or 31, so reading 1 shows that the default has
    // replaced it and not just filled a gap.
    EXPECT_EQ(store->GetInt("TaskTimeBoxUnlockTimenowday", -1), 1);
  }
}

TEST_F(SaveDataDates, LeapDayAndYearEndAreKept) {
  // 2028 is a leap year, so 29 February is valid here, unlike the 2027 case above. The date is
  // almost two years ahead of the clock and still reads back unchanged: the gather time is not cut
  // to a period as the timers below are.
  SaveData::SaveGatherTime({2028, 2, 29, 23, 59, 59});
  EXPECT_EQ(SaveData::GetGatherTime(), (platform::LocalDateTime{2028, 2, 29, 23, 59, 59}));
  SaveData::SaveGatherTime({2026, 12, 31, 0, 0, 0});
  EXPECT_EQ(SaveData::GetGatherTime(), (platform::LocalDateTime{2026, 12, 31, 0, 0, 0}));
}

// A clock that ran years ahead and was put right leaves every end it set years off. Each timer's
// end reads as at most its own period from now, and is stored so: it then counts down as usual.
TEST_F(SaveDataDates, AnEndBeyondItsTimersPeriodReadsAsThatPeriodFromNow) {
  using S = SaveData;
  using A = platform::DateArray;
  // Each timer with the longest time its end may lie ahead of now. The themes vary between 0 and
  // 1, so both kinds of key are covered.
  const struct {
    const char* prefix;
    int64_t period;  // seconds
    std::function<platform::LocalDateTime()> get;
    std::function<void(const A&)> save;
  } timers[] = {
      {"DayTurnTableOverTime", 10 * 3600, [] { return S::GetTurnTableOverTime(); },
       [](const A& a) { S::SaveTurnTableOverTime(a); }},
      {"TaskTimeBoxUnlockTime", 10 * 3600, [] { return S::GetTaskTimeBoxUnlockTime(); },
       [](const A& a) { S::SaveTaskTimeBoxUnlockTime(a); }},
      {"DayTaskOverTime0", 10 * 3600, [] { return S::GetDailyTaskOverTime(0); },
       [](const A& a) { S::SaveDailyTaskOverTime(a, 0); }},
      {"TakeSignInTime", 24 * 3600, [] { return S::GetTakeSignInTime(); },
       [](const A& a) { S::SaveTakeSignInTime(a); }},
      {"BusinessProfitTime1", 24 * 3600, [] { return S::GetBusinessProfitTime(1); },
       [](const A& a) { S::SaveBusinessProfitTime(a, 1); }},
      {"BusinessSpeedTime0", 24 * 3600, [] { return S::GetBusinessSpeedTime(0); },
       [](const A& a) { S::SaveBusinessSpeedTime(a, 0); }},
      {"BusinessHalfPriceTime0", 3 * 60, [] { return S::GetBusinessHalfPriceTime(0); },
       [](const A& a) { S::SaveBusinessHalfPriceTime(a, 0); }},
      {"AngelExchangeTime0", 2 * 3600, [] { return S::GetAngelExchangeTime(0); },
       [](const A& a) { S::SaveAngelExchangeTime(a, 0); }},
      {"PraiseTime", 8 * 3600, [] { return S::GetPraiseTime(); }, [](const A& a) { S::SavePraiseTime(a); }},
  };
  for (const auto& c : timers) {
    SCOPED_TRACE(c.prefix);
    // Read afresh for each timer, since each round ends by moving the clock on a minute: the first
    // starts at 12:00:00, the second at 12:01:00.
    const platform::LocalDateTime now = clock->Now();
    // Exactly one period ahead stays as it is.
    c.save(platform::ToArray(platform::AddSeconds(now, c.period)));
    // The limit is inclusive: an end exactly one period ahead is not touched.
    EXPECT_EQ(c.get(), platform::AddSeconds(now, c.period));
    // Five years and a second ahead: one period from now, stored, and counting down from there.
    c.save(platform::ToArray(platform::AddYears(platform::AddSeconds(now, 1), 5)));
    EXPECT_EQ(c.get(), platform::AddSeconds(now, c.period));
    EXPECT_EQ(store->GetInt(K(c.prefix, "nowyear"), 0), platform::AddSeconds(now, c.period).year);
    clock->Advance(60);
    // The end must stay put while the clock moves. For the first timer it stays at 22:00:00 with 9
    // h 59 min left; if the limit were only applied on reading and not stored, it would move to
    // 22:01:00 and never be reached.
    EXPECT_EQ(c.get(), platform::AddSeconds(now, c.period));
  }
  // The production loop's reading of the boosts sees the same.
  SaveData::SaveBusinessSpeedTime(platform::ToArray(platform::AddYears(clock->Now(), 5)), 1);
  // The date getter is not called between the save and this read, so the limit has to hold without
  // its help.
  const auto end = SaveData::GetBoostEndSeconds(SaveData::BoostEnd::kSpeed, 1);
  // Stops the test here when there is no end, since the next line dereferences the optional.
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(*end - platform::CivilSeconds(clock->Now()), 24 * 3600);
}
