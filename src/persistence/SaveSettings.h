#pragma once
#include <string_view>

#include "platform/BigInteger.h"

// The player's choices on the settings screen and the statistics it shows, over the same
// store as SaveData. The choices flush at once; the statistics ride along with the next
// flushing write (or the save made when the game leaves), as the cash does.
class SaveSettings {
 public:
  SaveSettings() = delete;

  // 0 follows the system language, 1 is Chinese, 2 English.
  static int GetLanguage();
  static void SaveLanguage(int language);
  // NumberManager::Style: 0 letters, 1 scientific, 2 engineering.
  static int GetNotation();
  static void SaveNotation(int notation);

  enum class Count { taps, exchanges, managers, upgrades, videos, playedSeconds, longestAbsence };
  enum class Amount { cashEarned0, cashEarned1, bestIncome, angels };
  static std::string_view KeyOf(Count which);
  static std::string_view KeyOf(Amount which);

  // Never below zero, never past the int range.
  static int GetCount(Count which);
  static void AddCount(Count which, long long n);
  static void SaveCount(Count which, int value);
  // A missing, damaged or negative amount reads as 0.
  static platform::BigInteger GetAmount(Amount which);
  static void SaveAmount(Amount which, const platform::BigInteger& value);
};
