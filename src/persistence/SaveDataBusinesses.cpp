/*
 * Reads and writes the per-business values: levels, managers, multiples, countdowns and milestone
 * layers. Most of them live in the shared game state, where a setter changes the state and then
 * flushes, while the layer-max and gold-buff flags go to the store by key. Saving a level also
 * checks the current main task and may show the task hint. Layers are checked against milestone
 * tables that SetMilestoneTracks lends to this code.
 */
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using savedata::Key;
using savedata::Store;

namespace {

// Borrowed, not owned: the tables must stay alive until another pointer or null is set, since
// reading or saving a layer looks into them.
const SaveData::MilestoneTracks* milestoneTracks = nullptr;

// Milestone levels of track b, or 0 while the tables or that row are missing.
std::size_t MilestoneCount(int b) {
  const SaveData::MilestoneTracks* tracks = milestoneTracks;
  if (!tracks || b < 0 || static_cast<std::size_t>(b) >= tracks->size()) return 0;
  return (*tracks)[static_cast<std::size_t>(b)].size();
}

// Inside a FlushGroup the disk write waits until the outermost group closes.
void Commit() { savedata::Flush(); }

}  // namespace

int SaveData::GetBusinessLevel(int b) { return savedata::State().Level(b); }
void SaveData::SaveBusinessLevel(int b, int level) {
  const int t = GetNowType();
  const int m = GetMainTaskNow(t);
  // The first main tasks unlock the second, fifth and tenth business of the theme.
  const bool unlockTask = (m == 0 && b == 10 * t + 1) || (m == 1 && b == 10 * t + 4) || (m == 2 && b == 10 * t + 9);
  // Must run before SetLevel, because the old level has to be 0 for this to count as an unlock. In
  // theme 1 with main task 1, raising business 14 from 0 to 1 shows the hint; raising it from 1 to
  // 2 does not.
  if (unlockTask && level >= 1 && GetBusinessLevel(b) == 0) savedata::ShowTaskHint();
  savedata::State().SetLevel(b, level);
  Commit();
  // Counted after SetLevel so that the new level is included. With main task 7 the hint needs all
  // ten businesses at level 10 or above.
  if (CountThemeBusinessesAtLevel(SaveData::MainTaskLevel(m)) >= 10) savedata::ShowTaskHint();
}

int SaveData::CountThemeBusinessesAtLevel(int level) {
  // Business indexes run on across themes: theme 1 owns 10 to 19. The range follows the current
  // theme, not the business just saved.
  const int first = 10 * GetNowType();
  int count = 0;
  for (int b = first; b < first + 10; ++b) {
    if (GetBusinessLevel(b) >= level) ++count;
  }
  return count;
}

int SaveData::GetManagerState(int b, int id) { return savedata::State().Manager(b, id); }
void SaveData::SaveManagerState(int b, int id, int state) {
  savedata::State().SetManager(b, id, state);
  Commit();
}

// The flag handed to the state picks the permanent multiple when true and the temporary one when
// false; the speed getters use it the same way.
const platform::BigInteger& SaveData::GetBusinessProfitMultiplePermanent(int b) {
  return savedata::State().ProfitMultiple(b, true);
}
void SaveData::SaveBusinessProfitMultiplePermanent(int b, const platform::BigInteger& Multiple) {
  savedata::State().SetProfitMultiple(b, true, Multiple);
  savedata::Flush();
}

const platform::BigInteger& SaveData::GetBusinessProfitMultipleTemporary(int b) {
  return savedata::State().ProfitMultiple(b, false);
}
void SaveData::SaveBusinessProfitMultipleTemporary(int b, const platform::BigInteger& Multiple) {
  savedata::State().SetProfitMultiple(b, false, Multiple);
  savedata::Flush();
}

int SaveData::GetBusinessSpeedMultiplePermanent(int b) { return savedata::State().SpeedMultiple(b, true); }
void SaveData::SaveBusinessSpeedMultiplePermanent(int b, int Multiple) {
  savedata::State().SetSpeedPermanent(b, Multiple);
  Commit();
}

int SaveData::GetBusinessSpeedMultipleTemporary(int b) { return savedata::State().SpeedMultiple(b, false); }
void SaveData::SaveBusinessSpeedMultipleTemporary(int b, int Multiple) {
  savedata::State().SetSpeedTemporary(b, Multiple);
  Commit();
}

const std::array<bool, SaveData::kBusinessCount>& SaveData::GetAutomatedBusinesses() {
  return savedata::State().automatedBusinesses();
}

float SaveData::GetBusinessProductLastTime(int b) { return savedata::State().Countdown(b); }
// Flushes even when the countdown has not moved, which also carries out cash still waiting for a
// flush.
void SaveData::SaveBusinessProductLastTime(int b, float a) {
  StageBusinessProductLastTime(b, a);
  Commit();
}
// Skips a countdown that has not moved.
void SaveData::StageBusinessProductLastTime(int b, float a) { savedata::State().SetCountdown(b, a); }

const SaveData::MilestoneTracks* SaveData::GetMilestoneTracks() { return milestoneTracks; }
void SaveData::SetMilestoneTracks(const MilestoneTracks* tracks) { milestoneTracks = tracks; }

int SaveData::GetBusinessLevelLayer(int b) {
  const int layer = savedata::State().TrackLayer(b);
  const std::size_t n = MilestoneCount(b);
  // Without the milestone table only the lower bound can be checked.
  if (n == 0 || layer < static_cast<int>(n)) return layer;
  // Layers count from 0, so a row of five milestones caps a stored 7 at 4. Only the result is
  // capped; the stored layer stays as it is.
  return static_cast<int>(n) - 1;
}
void SaveData::SaveBusinessLevelLayer(int b, int layer) {
  const std::size_t n = MilestoneCount(b);
  // Reaching the last milestone, layer 4 of five, also sets the max flag. Saving a lower layer
  // later does not clear it, and without a table it is not set here.
  if (n > 0 && layer >= static_cast<int>(n) - 1) SaveBusinessLevelLayerMax(b, 1);
  savedata::State().SetTrackLayer(b, layer);
  Commit();
}

int SaveData::GetBusinessLevelLayerMax(int b) { return savedata::ReadFlag(Key("BusinessLevelLayerMax", b), 0); }
void SaveData::SaveBusinessLevelLayerMax(int b, int max) { savedata::WriteInt(Key("BusinessLevelLayerMax", b), max); }

int SaveData::GetBusinessGoldBuff(int b) { return savedata::ReadFlag(Key("BusinessGoldBuff", b), 0); }
// The value comes first here and the business second, the reverse of the other setters in this
// group.
void SaveData::SaveBusinessGoldBuff(int goldBuff, int b) { savedata::WriteInt(Key("BusinessGoldBuff", b), goldBuff); }

// Tasks 7 to 10 have fixed levels; from 11 on each task asks for 100 more, so 11 gives 200 and 12
// gives 300. Lower indexes, negative ones included, give 1000000.
int SaveData::MainTaskLevel(int mainTask) {
  switch (mainTask) {
    case 7:
      return 10;
    case 8:
      return 50;
    case 9:
      return 100;
    case 10:
      return 150;
    default:
      // Widened: a damaged task index must not overflow.
      return mainTask >= 11 ? static_cast<int>(std::min<int64_t>(int64_t{100} * mainTask - 900, INT_MAX)) : 1000000;
  }
}
