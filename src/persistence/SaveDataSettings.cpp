/*
 * Stores the settings-like part of the save: sign-in days, audio switches, level-up mode, tutorial
 * steps, the wheel's prize, hint bookkeeping and button unlocks. Each getter names the range or
 * default it accepts, so a missing key still gives a usable answer, while savers limit their input
 * only in a few places. Hint values are kept per t; the sign-in, audio, wheel and button values
 * have a single key for the whole game. Savers flush at once, through WriteInt or, for tutorial
 * steps, explicitly after setting the state.
 */
#include <algorithm>

#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using savedata::Key;
using savedata::Store;

// Sign-in gift, rating, audio and tutorial.

// The gift has seven days, 0 to 6.
int SaveData::GetSignInDay() { return savedata::ReadInt("SignInDay", 0, 0, 6); }
// Only the top is limited on writing: a day counted on to 7 is stored as 6, so the last day stays
// current. The lower bound is left to the getter's range.
void SaveData::SaveSignInDay(int num) { savedata::WriteInt("SignInDay", std::min(num, 6)); }

// The range starts at -1, which is also the default, so "no day yet" stays distinct from day 0.
int SaveData::GetSignPanelPopPointer() { return savedata::ReadInt("SignPanelPopPointer", -1, -1, 6); }
void SaveData::SaveSignPanelPopPointer(int num) { savedata::WriteInt("SignPanelPopPointer", std::min(num, 6)); }

int SaveData::GetIsPraise() { return savedata::ReadFlag("IsPraise", 0); }
void SaveData::SaveIsPraise(int praise) { savedata::WriteInt("IsPraise", praise); }

int SaveData::GetShowPraiseNum() { return savedata::ReadCount("ShowPraiseNum", 0); }
void SaveData::SaveShowPraiseNum(int num) { savedata::WriteInt("ShowPraiseNum", num); }

// The audio switches: 1 is on, anything else off. They flush at once, so a switch turned off
// just before the process dies stays off.
int SaveData::GetMusicState() { return Store().GetInt("MusicState", 1); }
// The value is stored as given and read back without a range, so callers have to compare with 1
// and not merely with zero.
void SaveData::SaveMusicState(int index) { savedata::WriteInt("MusicState", index); }

int SaveData::GetMusicEffectState() { return savedata::State().musicEffectState(); }
// Written to the store although the getter asks the typed state; the two meet because the state
// observes the store. The key must therefore stay the one the state reads.
void SaveData::SaveMusicEffectState(int index) { savedata::WriteInt("MusicEffectState", index); }

// A player in Max mode finds it again after a restart.
int SaveData::GetLevelUpMode() { return savedata::ReadInt("LevelUpMode", 0, 0, 3); }
// Clamped at both ends, so 5 is stored as 3 and -1 as 0, and the stored mode always fits the
// getter's range.
void SaveData::SaveLevelUpMode(int mode) { savedata::WriteInt("LevelUpMode", std::clamp(mode, 0, 3)); }

int SaveData::GetGuideStepSituation(int step) { return savedata::State().GuideStep(step); }
// The step is set on the state, which the getter reads; the explicit flush then makes it durable,
// as no WriteInt is involved.
void SaveData::SaveGuideStepSituation(int step, int situation) {
  savedata::State().SetGuideStep(step, situation);
  savedata::Flush();
}

// Prize wheel.

int SaveData::GetTurnTablePrize() {
  // The default -1 means no prize is stored. Sectors run from 0 to 5, and a number outside them
  // also becomes -1 instead of being pulled to the nearest sector: a stored 6 must not turn into
  // the prize of sector 5.
  const int sector = Store().GetInt("TurnTablePrize", -1);
  return sector >= 0 && sector <= 5 ? sector : -1;
}
// Stored unchecked, which lets a caller clear the prize by saving -1.
void SaveData::SaveTurnTablePrize(int sector) { savedata::WriteInt("TurnTablePrize", sector); }

// Red-dot hint bookkeeping.

int SaveData::GetManagerTipsSituationMoney(int t) {
  return savedata::ReadCount(Key("ManagerTipsSituationMoney", t), 0);
}
// The cash index starts at 0 when nothing is stored, so the hint begins with the first manager of
// the list.
void SaveData::SaveManagerTipsSituationMoney(int index, int t) {
  savedata::WriteInt(Key("ManagerTipsSituationMoney", t), index);
}

// The angel managers come after the ten cash managers of the list.
int SaveData::GetManagerTipsSituationAngel(int t) {
  return savedata::ReadCount(Key("ManagerTipsSituationAngel", t), 10);
}
// The index counts through the whole list, so the first angel manager is 10, not 0. Passing a
// position within the angel managers alone would point at a cash manager.
void SaveData::SaveManagerTipsSituationAngel(int index, int t) {
  savedata::WriteInt(Key("ManagerTipsSituationAngel", t), index);
}

int SaveData::GetUpgradeTipsSituationMoney(int t) {
  return savedata::ReadCount(Key("UpgradeTipsSituationMoney", t), 0);
}
void SaveData::SaveUpgradeTipsSituationMoney(int index, int t) {
  savedata::WriteInt(Key("UpgradeTipsSituationMoney", t), index);
}

int SaveData::GetUpgradeTipsSituationAngel(int t) {
  return savedata::ReadCount(Key("UpgradeTipsSituationAngel", t), 0);
}
// Unlike the managers, angel upgrades are counted from 0 under their own key, so no offset is
// added to index.
void SaveData::SaveUpgradeTipsSituationAngel(int index, int t) {
  savedata::WriteInt(Key("UpgradeTipsSituationAngel", t), index);
}

int SaveData::GetUpgradeTipsSituationDia(int t) { return savedata::ReadCount(Key("UpgradeTipsSituationDia", t), 0); }
void SaveData::SaveUpgradeTipsSituationDia(int index, int t) {
  savedata::WriteInt(Key("UpgradeTipsSituationDia", t), index);
}

int SaveData::GetManagerTipsState(int t) { return savedata::ReadFlag(Key("ManagerTipsState", t), 0); }
// A 0-or-1 state beside the index values above: it has its own key, so saving an index leaves it
// unchanged.
void SaveData::SaveManagerTipsState(int state, int t) { savedata::WriteInt(Key("ManagerTipsState", t), state); }

int SaveData::GetUpgradeTipsState(int t) { return savedata::ReadFlag(Key("UpgradeTipsState", t), 0); }
void SaveData::SaveUpgradeTipsState(int state, int t) { savedata::WriteInt(Key("UpgradeTipsState", t), state); }

int SaveData::GetTaskTipsState(int t) { return savedata::ReadFlag(Key("TaskTipsState", t), 0); }
void SaveData::SaveTaskTipsState(int state, int t) { savedata::WriteInt(Key("TaskTipsState", t), state); }

// Feature-button unlock flags.

int SaveData::GetTaskButtonUnlock() { return savedata::ReadFlag("TaskButtonUnlock", 0); }
// A missing flag reads as 0, so this button and the ones below start locked in a fresh save. The
// keys carry no t, so an unlock holds for every t.
void SaveData::SaveTaskButtonUnlock(int unlock) { savedata::WriteInt("TaskButtonUnlock", unlock); }

int SaveData::GetDoubleButtonUnlock() { return savedata::ReadFlag("DoubleButtonUnlock", 0); }
void SaveData::SaveDoubleButtonUnlock(int unlock) { savedata::WriteInt("DoubleButtonUnlock", unlock); }

int SaveData::GetUFOButtonUnlock() { return savedata::ReadFlag("UFOButtonUnlock", 0); }
void SaveData::SaveUFOButtonUnlock(int unlock) { savedata::WriteInt("UFOButtonUnlock", unlock); }

int SaveData::GetRocketButtonUnlock() { return savedata::ReadFlag("RocketButtonUnlock", 0); }
void SaveData::SaveRocketButtonUnlock(int unlock) { savedata::WriteInt("RocketButtonUnlock", unlock); }

int SaveData::GetTurnTableButtonUnlock() { return savedata::ReadFlag("TurnTableButtonUnlock", 0); }
void SaveData::SaveTurnTableButtonUnlock(int unlock) { savedata::WriteInt("TurnTableButtonUnlock", unlock); }

int SaveData::GetGoldButtonUnlock() { return savedata::ReadFlag("GoldButtonUnlock", 0); }
void SaveData::SaveGoldButtonUnlock(int unlock) { savedata::WriteInt("GoldButtonUnlock", unlock); }

int SaveData::GetAngelButtonUnlock() { return savedata::ReadFlag("AngelButtonUnlock", 0); }
void SaveData::SaveAngelButtonUnlock(int unlock) { savedata::WriteInt("AngelButtonUnlock", unlock); }

int SaveData::GetThemeButtonUnlock() { return savedata::ReadFlag("ThemeButtonUnlock", 0); }
void SaveData::SaveThemeButtonUnlock(int unlock) { savedata::WriteInt("ThemeButtonUnlock", unlock); }

int SaveData::GetAchievementButtonUnlock() { return savedata::ReadFlag("AchievementButtonUnlock", 0); }
void SaveData::SaveAchievementButtonUnlock(int unlock) { savedata::WriteInt("AchievementButtonUnlock", unlock); }
