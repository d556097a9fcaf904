/*
 * Reads and writes the settings choices and the statistics, each under a fixed key. Choices are
 * clamped and go through WriteInt, which flushes; statistics are set in the store without a flush.
 * Counts and amounts reach their keys through the two KeyOf overloads, so readers and writers
 * cannot disagree on a name.
 */
#include "persistence/SaveSettings.h"

#include <algorithm>
#include <limits>

#include "persistence/SaveDataStore.h"

using savedata::Store;

namespace {

// The statistics are written without a flush.
void WriteQuietly(std::string_view key, int value) { Store().SetInt(key, value); }

}  // namespace

int SaveSettings::GetLanguage() { return savedata::ReadInt("SettingLanguage", 0, 0, 2); }
void SaveSettings::SaveLanguage(int language) { savedata::WriteInt("SettingLanguage", std::clamp(language, 0, 2)); }

int SaveSettings::GetNotation() { return savedata::ReadInt("SettingNotation", 0, 0, 2); }
void SaveSettings::SaveNotation(int notation) { savedata::WriteInt("SettingNotation", std::clamp(notation, 0, 2)); }

// The returned text is the stored key, so renaming one would leave the saved statistic behind
// under the old name.
std::string_view SaveSettings::KeyOf(Count which) {
  switch (which) {
    case Count::taps:
      return "StatTaps";
    case Count::exchanges:
      return "StatExchanges";
    case Count::managers:
      return "StatManagersBought";
    case Count::upgrades:
      return "StatUpgradesBought";
    case Count::videos:
      return "StatVideosWatched";
    case Count::playedSeconds:
      return "StatPlayedSeconds";
    case Count::longestAbsence:
      return "StatLongestAbsence";
  }
  // Reached only by a value outside the enumerators; every named count returns above.
  return "StatTaps";
}

std::string_view SaveSettings::KeyOf(Amount which) {
  switch (which) {
    case Amount::cashEarned0:
      return "StatCashEarned0";
    case Amount::cashEarned1:
      return "StatCashEarned1";
    case Amount::bestIncome:
      return "StatBestIncome";
    case Amount::angels:
      return "StatAngelsEarned";
  }
  return "StatCashEarned0";
}

int SaveSettings::GetCount(Count which) { return savedata::ReadCount(KeyOf(which), 0); }

// Adds in 64 bits so that the sum can pass the int range before it is clamped: 2147483000 plus
// 1000 gives 2147484000, stored as 2147483647. A negative n stops at 0, so 5 plus -8 stores 0.
void SaveSettings::AddCount(Count which, long long n) {
  const long long sum = static_cast<long long>(GetCount(which)) + n;
  SaveCount(which, static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max())));
}

void SaveSettings::SaveCount(Count which, int value) { WriteQuietly(KeyOf(which), std::max(value, 0)); }

platform::BigInteger SaveSettings::GetAmount(Amount which) {
  platform::BigInteger v = savedata::ReadAmount(KeyOf(which), platform::BigInteger());
  return v.Sign() < 0 ? platform::BigInteger() : v;
}

// Stored as decimal text, the form GetAmount parses. The sign is not checked here; GetAmount turns
// a negative amount into 0.
void SaveSettings::SaveAmount(Amount which, const platform::BigInteger& value) {
  std::string text;
  value.AppendTo(text);
  Store().SetString(KeyOf(which), text);
}
