#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/GameState.h"
#include "model/state/Signal.h"
#include "model/state/StoredValues.h"
#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"

// Every persistent value of the game, one Get/Save pair per quantity over the engine's
// preference store. Writes go through at once and flush, except cash, which rides along with
// the next flushing write. t is a theme, b a business.
class SaveData {
 public:
  SaveData() = delete;

  // Groups writes into one flush: a purchase, exchange or reset opens one so that what is paid
  // and what is bought reach the disk in one commit, or neither does. Groups nest; the
  // outermost flushes once when it closes, also the unflushed cash written inside it.
  class FlushGroup {
   public:
    FlushGroup();
    ~FlushGroup();
    FlushGroup(const FlushGroup&) = delete;
    FlushGroup& operator=(const FlushGroup&) = delete;
  };

  // What changed in the save, for whoever shows it; the subscriptions outlast any one store.
  struct Events {
    model::Signal<> taskProgress;          // progress that may have completed a task
    model::Signal<int, int> speedChanged;  // business, its temporary speed multiple
  };
  static Events& events();

  // The highest level a business can have: every price, profit and level sum stays in range.
  static constexpr int kMaxBusinessLevel = model::GameState::kMaxLevel;
  static constexpr int kBusinessCount = model::kBusinessCount;

  // Suffixes of the six integer keys a date is stored under.
  static constexpr std::array<std::string_view, 6> datetime = model::stored::kDateParts;

  // Currencies and amounts. Amount texts that are not decimal integers read as the default.
  static std::string GetPlayerMoney(int t);
  static void SavePlayerMoney(const std::string& money, int t);  // no flush
  static std::string GetPlayerCareerMoney(int t);
  static void SavePlayerCareerMoney(const std::string& money, int t);
  static std::string GetPlayerAngelMoney(int t);
  static void SavePlayerAngelMoney(const std::string& money, int t);
  static std::string GetPlayerAngel(int t);
  static void SavePlayerAngel(const std::string& angel, int t);
  // The same four holdings as values, read without a parse while they are unchanged, and
  // written from values (the store still gets the decimal text).
  static const platform::BigInteger& GetPlayerMoneyValue(int t);
  static void SavePlayerMoneyValue(const platform::BigInteger& money, int t);  // no flush
  static const platform::BigInteger& GetPlayerCareerMoneyValue(int t);
  static void SavePlayerCareerMoneyValue(const platform::BigInteger& money, int t);
  static const platform::BigInteger& GetPlayerAngelMoneyValue(int t);
  static void SavePlayerAngelMoneyValue(const platform::BigInteger& money, int t);
  static const platform::BigInteger& GetPlayerAngelValue(int t);
  // A gain (> 0) added to the theme's cash, career and angel totals at once, flushed once.
  static void CreditPlayerGain(const platform::BigInteger& gain, int t);
  static std::string GetPlayerBoost(int t);
  static void SavePlayerBoost(const platform::BigInteger& factor, int t);  // multiplies the stored boost
  static std::string GetOffLineMoney(int t);
  static void SaveOffLineMoney(const std::string& money, int t);
  static float GetOffLineTime(int t);
  static void SaveOffLineTime(float seconds, int t);
  static int GetPlayerDia();
  static void SavePlayerDia(int dia);
  static int GetPlayerGold();
  static void SavePlayerGold(int gold);
  static int GetPlayerMoneyBox();
  static void SavePlayerMoneyBox(int MoneyBox);
  static int GetPlayerKey(int t);
  static void SavePlayerKey(int key, int t);
  static int GetExchangeGoldNum(int t);
  static void SaveExchangeGoldNum(int num, int t);

  // Businesses and managers. Levels read as 0 to kMaxBusinessLevel, speed multipliers as 1 or
  // more, a saved countdown as 0 to a day.
  static int GetBusinessLevel(int b);
  static void SaveBusinessLevel(int b, int level);
  static int GetManagerState(int b, int id);
  static void SaveManagerState(int b, int id, int state);
  static const platform::BigInteger& GetBusinessProfitMultiplePermanent(int b);
  static void SaveBusinessProfitMultiplePermanent(int b, const platform::BigInteger& Multiple);
  static const platform::BigInteger& GetBusinessProfitMultipleTemporary(int b);
  static void SaveBusinessProfitMultipleTemporary(int b, const platform::BigInteger& Multiple);
  static int GetBusinessSpeedMultiplePermanent(int b);
  static void SaveBusinessSpeedMultiplePermanent(int b, int Multiple);
  static int GetBusinessSpeedMultipleTemporary(int b);
  static void SaveBusinessSpeedMultipleTemporary(int b, int Multiple);
  // Whether each of the twenty businesses has its automation manager, read every frame.
  static const std::array<bool, kBusinessCount>& GetAutomatedBusinesses();
  static float GetBusinessProductLastTime(int b);
  static void SaveBusinessProductLastTime(int b, float a);
  // The same without a flush: it rides with the next flushing write, like the cash. The credit
  // tick stages every countdown so that a cycle's payment and its next countdown share a commit.
  static void StageBusinessProductLastTime(int b, float a);
  static int GetBusinessLevelLayer(int b);
  static void SaveBusinessLevelLayer(int b, int layer);
  // The milestone tables the layers are capped by (one row of levels per track), as the
  // business manager shown loaded them; none: only the lower bound is checked.
  using MilestoneTracks = std::vector<std::vector<int32_t>>;
  static const MilestoneTracks* GetMilestoneTracks();
  static void SetMilestoneTracks(const MilestoneTracks* tracks);
  static int GetBusinessLevelLayerMax(int b);
  static void SaveBusinessLevelLayerMax(int b, int max);
  static int GetBusinessGoldBuff(int b);
  static void SaveBusinessGoldBuff(int goldBuff, int b);

  // Themes, angels and resets.
  static int GetNowType();
  static void SaveNowType(int a);
  static int GetAngelMultiple(int t);
  static void SaveAngelMultiple(int multiple, int t);
  static int GetReviveTimes(int t);
  static void SaveReviveTimes(int times, int t);
  static int GetAngelUnlockFirst();
  static void SaveAngelUnlockFirst(int state);
  static int GetAngelUpMultiple(int t);
  static void SaveAngelUpMultiple(int done, int t);

  // Upgrades.
  static int GetMoneyUpgradeLayer(int t);
  static void SaveMoneyUpgradeLayer(int layer, int t);
  static int GetMoneyUpgradeUnlockSituation(int i, int t);
  static void SaveMoneyUpgradeUnlockSituation(int i, int situation, int t);
  static int GetAngelUpgradeLayer(int t);
  static void SaveAngelUpgradeLayer(int layer, int t);
  static int GetAngelUpgradeUnlockSituation(int i, int t);
  static void SaveAngelUpgradeUnlockSituation(int i, int situation, int t);
  static int GetDiaUpgradeSituation(int t);
  static void SaveDiaUpgradeSituation(int situation, int t);
  static int GetUpgradeTimes(int t);
  static void SaveUpgradeTimes(int times, int t);

  // Tasks.
  // The level the main task of index m asks every business of its theme to reach.
  static int MainTaskLevel(int m);
  static int GetMainTaskNow(int t);
  static void SaveMainTaskNow(int num, int t);
  static int GetMainTaskState(int t);
  static void SaveMainTaskState(int state, int t);
  static int GetDailyTaskNow(int t);
  static void SaveDailyTaskNow(int num, int t);
  static int GetDailyTaskTypeNow(int t);
  static void SaveDailyTaskTypeNow(int type, int t);
  static int GetDailyTaskType1Num(int t);
  static void SaveDailyTaskType1Num(int num, int t);  // ignored while the day's chain is finished
  static int GetDailyTaskType2Num(int t);
  static void SaveDailyTaskType2Num(int num, int t);
  static int GetDailyTaskType3Num(int t);
  static void SaveDailyTaskType3Num(int num, int t);
  static int GetDailyTaskState(int t);
  static void SaveDailyTaskState(int state, int t);

  // Sign-in gift, rating, audio and tutorial.
  static int GetSignInDay();
  static void SaveSignInDay(int num);  // at most 6
  static int GetSignPanelPopPointer();
  static void SaveSignPanelPopPointer(int num);  // at most 6
  static int GetIsPraise();
  static void SaveIsPraise(int praise);
  static int GetShowPraiseNum();
  static void SaveShowPraiseNum(int num);
  static int GetMusicState();
  static void SaveMusicState(int index);
  static int GetMusicEffectState();
  static void SaveMusicEffectState(int index);
  // The level-up mode last chosen: 0 x1, 1 x10, 2 x100, 3 Max.
  static int GetLevelUpMode();
  static void SaveLevelUpMode(int mode);
  static int GetGuideStepSituation(int step);
  static void SaveGuideStepSituation(int step, int situation);

  // Prize wheel: the sector of a spin whose prize is not collected yet, -1 for none. A game
  // closed mid-spin pays it at the next start.
  static int GetTurnTablePrize();
  static void SaveTurnTablePrize(int sector);

  // Red-dot hint bookkeeping.
  static int GetManagerTipsSituationMoney(int t);
  static void SaveManagerTipsSituationMoney(int index, int t);
  static int GetManagerTipsSituationAngel(int t);
  static void SaveManagerTipsSituationAngel(int index, int t);
  static int GetUpgradeTipsSituationMoney(int t);
  static void SaveUpgradeTipsSituationMoney(int index, int t);
  static int GetUpgradeTipsSituationAngel(int t);
  static void SaveUpgradeTipsSituationAngel(int index, int t);
  static int GetUpgradeTipsSituationDia(int t);
  static void SaveUpgradeTipsSituationDia(int index, int t);
  static int GetManagerTipsState(int t);
  static void SaveManagerTipsState(int state, int t);
  static int GetUpgradeTipsState(int t);
  static void SaveUpgradeTipsState(int state, int t);
  static int GetTaskTipsState(int t);
  static void SaveTaskTipsState(int state, int t);

  // Feature-button unlock flags.
  static int GetTaskButtonUnlock();
  static void SaveTaskButtonUnlock(int unlock);
  static int GetDoubleButtonUnlock();
  static void SaveDoubleButtonUnlock(int unlock);
  static int GetUFOButtonUnlock();
  static void SaveUFOButtonUnlock(int unlock);
  static int GetRocketButtonUnlock();
  static void SaveRocketButtonUnlock(int unlock);
  static int GetTurnTableButtonUnlock();
  static void SaveTurnTableButtonUnlock(int unlock);
  static int GetGoldButtonUnlock();
  static void SaveGoldButtonUnlock(int unlock);
  static int GetAngelButtonUnlock();
  static void SaveAngelButtonUnlock(int unlock);
  static int GetThemeButtonUnlock();
  static void SaveThemeButtonUnlock(int unlock);
  static int GetAchievementButtonUnlock();
  static void SaveAchievementButtonUnlock(int unlock);

  // Dates. An absent or damaged date reads as the present moment, except the timed box,
  // which then opens ten hours from now and keeps that moment.
  static platform::LocalDateTime GetGatherTime();
  static void SaveGatherTime(const platform::DateArray& a);
  // False until the game has been left through a pause or quit for the first time.
  static bool HasGatherTime();
  // The moment up to which play has been settled: moved on while the game runs and when an
  // absence is paid, so a game that ended without its quit hook is not paid twice. Absent, it
  // reads as long ago (the leave moment then decides). Written without a flush, like the cash.
  static platform::LocalDateTime GetPlayedUntil();
  static void SavePlayedUntil(const platform::DateArray& a);
  static platform::LocalDateTime GetPraiseTime();
  static void SavePraiseTime(const platform::DateArray& a);
  static platform::LocalDateTime GetBusinessProfitTime(int t);
  static void SaveBusinessProfitTime(const platform::DateArray& a, int t);
  static platform::LocalDateTime GetBusinessSpeedTime(int t);
  static void SaveBusinessSpeedTime(const platform::DateArray& a, int t);
  static platform::LocalDateTime GetBusinessHalfPriceTime(int t);
  // The end moments of the three boosts in civil seconds, as read every frame: empty when
  // none is stored (the getters above then read the present moment, so nothing is left).
  using BoostEnd = model::BoostEnd;
  static std::optional<int64_t> GetBoostEndSeconds(BoostEnd which, int t);
  // Seconds left at civil second `now` of rocket (maps 0, 1), double profit (0, 1) and half
  // price (0, 1), in that order, 0 for one not stored: what the frame reads, in one pass.
  static void GetBoostTimesLeft(int64_t now, std::array<double, 6>& left);
  static void SaveBusinessHalfPriceTime(const platform::DateArray& a, int t);
  static platform::LocalDateTime GetDailyTaskOverTime(int t);
  static void SaveDailyTaskOverTime(const platform::DateArray& a, int t);
  static platform::LocalDateTime GetTaskTimeBoxUnlockTime();
  static void SaveTaskTimeBoxUnlockTime(const platform::DateArray& a);
  static platform::LocalDateTime GetTurnTableOverTime();
  static void SaveTurnTableOverTime(const platform::DateArray& a);
  static platform::LocalDateTime GetTakeSignInTime();
  static void SaveTakeSignInTime(const platform::DateArray& a);
  static platform::LocalDateTime GetAngelExchangeTime(int t);
  static void SaveAngelExchangeTime(const platform::DateArray& a, int t);

 private:
  // How many of the current theme's ten businesses stand at `level` or above.
  static int CountThemeBusinessesAtLevel(int level);
};
