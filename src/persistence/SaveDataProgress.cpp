/*
 * Keeps progress in the preference store as integers, usually under a key built from a name and t.
 * Plain values are read with ReadCount, ReadFlag or ReadInt and written with WriteInt, which
 * flushes by itself. Values held by the typed state are read from State(); their savers either set
 * the state and then flush, or write the store. Saving an upgrade count or daily progress also
 * compares the new number with the current task's target and emits the task hint when it is
 * reached, so the current task must be stored before progress towards it is saved.
 */
#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using savedata::Key;
using savedata::Store;

namespace {

// Progress a daily task of the current kind needs at chain position 0, 1 and 2.
bool ReachesDailyTarget(int chainPosition, int num) {
  // The targets are inclusive: at position 1 a num of 2 is too little and 3 is enough.
  switch (chainPosition) {
    case 0:
      return num >= 1;
    case 1:
      return num >= 3;
    case 2:
      return num >= 5;
    // Position 3, the finished chain, lands here, so further progress raises no hint.
    default:
      return false;
  }
}

// Stores num under base whatever task is current; only the hint depends on the task. With kind 1
// current at position 2, saving 5 raises the hint and saving 4 does not, and progress of kind 0 or
// 2 is stored silently. The test has no upper limit, so saving 6 afterwards raises the hint again
// while the position stays 2.
void SaveDailyProgress(const char* base, int kind, int num, int t) {
  if (SaveData::GetDailyTaskTypeNow(t) == kind && ReachesDailyTarget(SaveData::GetDailyTaskNow(t), num)) {
    savedata::ShowTaskHint();
  }
  savedata::WriteInt(Key(base, t), num);
}

}  // namespace

// Themes, angels and resets.

int SaveData::GetNowType() { return savedata::State().nowType(); }
// The state's setter is used instead of WriteInt, so the flush has to be asked for here.
void SaveData::SaveNowType(int a) {
  savedata::State().SetNowType(a);
  savedata::Flush();
}

int SaveData::GetAngelMultiple(int t) { return savedata::State().AngelMultiple(t); }
// The arguments swap places on the way to the state: multiple comes first here, t comes first
// there. Both are ints, so the compiler would not notice a mix-up.
void SaveData::SaveAngelMultiple(int multiple, int t) {
  savedata::State().SetAngelMultiple(t, multiple);
  savedata::Flush();
}

int SaveData::GetReviveTimes(int t) { return savedata::ReadCount(Key("ReviveTimes", t), 0); }
void SaveData::SaveReviveTimes(int times, int t) { savedata::WriteInt(Key("ReviveTimes", t), times); }

int SaveData::GetAngelUnlockFirst() { return savedata::ReadFlag("AngelUnlockFirst", 0); }
// The key carries no t, so one flag serves every t.
void SaveData::SaveAngelUnlockFirst(int state) { savedata::WriteInt("AngelUnlockFirst", state); }

int SaveData::GetAngelUpMultiple(int t) { return savedata::ReadCount(Key("AngelUpMultiple", t), 0); }
void SaveData::SaveAngelUpMultiple(int done, int t) { savedata::WriteInt(Key("AngelUpMultiple", t), done); }

// Upgrades.

int SaveData::GetMoneyUpgradeLayer(int t) { return savedata::ReadCount(Key("MoneyUpgradeLayer", t), 0); }
void SaveData::SaveMoneyUpgradeLayer(int layer, int t) { savedata::WriteInt(Key("MoneyUpgradeLayer", t), layer); }

// The bought flags are written through the store, which the state observes.
int SaveData::GetMoneyUpgradeUnlockSituation(int i, int t) { return savedata::State().UpgradeBought(0, i, t); }
// The 0 in the key selects the cash upgrades and 1 the angel upgrades. Getter and saver must pass
// the same number, or a purchase would be recorded in the other list.
void SaveData::SaveMoneyUpgradeUnlockSituation(int i, int situation, int t) {
  savedata::WriteInt(model::stored::UpgradeBoughtKey(0, i, t), situation);
}

int SaveData::GetAngelUpgradeLayer(int t) { return savedata::ReadCount(Key("AngelUpgradeLayer", t), 0); }
void SaveData::SaveAngelUpgradeLayer(int layer, int t) { savedata::WriteInt(Key("AngelUpgradeLayer", t), layer); }

int SaveData::GetAngelUpgradeUnlockSituation(int i, int t) { return savedata::State().UpgradeBought(1, i, t); }
void SaveData::SaveAngelUpgradeUnlockSituation(int i, int situation, int t) {
  savedata::WriteInt(model::stored::UpgradeBoughtKey(1, i, t), situation);
}

int SaveData::GetDiaUpgradeSituation(int t) { return savedata::ReadFlag(Key("DiaUpgradeSituation", t), 0); }
void SaveData::SaveDiaUpgradeSituation(int situation, int t) {
  savedata::WriteInt(Key("DiaUpgradeSituation", t), situation);
}

int SaveData::GetUpgradeTimes(int t) { return savedata::ReadCount(Key("UpgradeTimes", t), 0); }
void SaveData::SaveUpgradeTimes(int times, int t) {
  // Main tasks 3 to 6 ask for 50, 100, 200 and 300 levels gained.
  const int m = GetMainTaskNow(t);
  // Each target belongs to one task number: 120 levels complete task 4 but not task 5, which needs
  // 200. Outside tasks 3 to 6 the count is stored without a hint.
  const bool done =
      (m == 3 && times >= 50) || (m == 4 && times >= 100) || (m == 5 && times >= 200) || (m == 6 && times >= 300);
  if (done) savedata::ShowTaskHint();
  savedata::WriteInt(Key("UpgradeTimes", t), times);
}

// Tasks.

int SaveData::GetMainTaskNow(int t) { return savedata::ReadCount(Key("MainTaskNow", t), 0); }
// Moving to another task checks nothing by itself; the new target is first compared at the next
// SaveUpgradeTimes.
void SaveData::SaveMainTaskNow(int num, int t) { savedata::WriteInt(Key("MainTaskNow", t), num); }

int SaveData::GetMainTaskState(int t) { return savedata::ReadCount(Key("MainTaskState", t), 0); }
void SaveData::SaveMainTaskState(int state, int t) { savedata::WriteInt(Key("MainTaskState", t), state); }

// 3 stands past the chain's end.
int SaveData::GetDailyTaskNow(int t) { return savedata::ReadInt(Key("DailyTaskNow", t), 0, 0, 3); }
void SaveData::SaveDailyTaskNow(int num, int t) { savedata::WriteInt(Key("DailyTaskNow", t), num); }

// The range 0 to 2 matches the kinds that the three savers below pass to SaveDailyProgress.
int SaveData::GetDailyTaskTypeNow(int t) { return savedata::ReadInt(Key("DailyTaskTypeNow", t), 0, 0, 2); }
void SaveData::SaveDailyTaskTypeNow(int type, int t) { savedata::WriteInt(Key("DailyTaskTypeNow", t), type); }

int SaveData::GetDailyTaskType1Num(int t) { return savedata::ReadCount(Key("DailyTaskType1Num", t), 0); }
void SaveData::SaveDailyTaskType1Num(int num, int t) {
  // A finished chain waits for its refresh; progress made meanwhile does not count.
  if (GetDailyTaskState(t) == 1) return;
  // Kinds count from 0 but the key names from 1, so kind 0 belongs to Type1.
  SaveDailyProgress("DailyTaskType1Num", 0, num, t);
}

int SaveData::GetDailyTaskType2Num(int t) { return savedata::ReadCount(Key("DailyTaskType2Num", t), 0); }
void SaveData::SaveDailyTaskType2Num(int num, int t) { SaveDailyProgress("DailyTaskType2Num", 1, num, t); }

int SaveData::GetDailyTaskType3Num(int t) { return savedata::ReadCount(Key("DailyTaskType3Num", t), 0); }
void SaveData::SaveDailyTaskType3Num(int num, int t) { SaveDailyProgress("DailyTaskType3Num", 2, num, t); }

int SaveData::GetDailyTaskState(int t) { return savedata::ReadFlag(Key("DailyTaskState", t), 0); }
void SaveData::SaveDailyTaskState(int state, int t) { savedata::WriteInt(Key("DailyTaskState", t), state); }
