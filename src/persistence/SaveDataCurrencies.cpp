/*
 * Keeps the money-like quantities: four big-number holdings per theme, the boost factor, offline
 * earnings, and plain counts such as gold and keys. Holdings are read from the shared game state.
 * They can be saved as values, which go into that state, or as text, which goes to the store under
 * the same holding's key. Cash alone is saved without a flush and reaches the disk with the next
 * write that flushes. The counts go to the store by key and are raised to zero if negative.
 */
#include <array>

#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using platform::BigInteger;
using savedata::Key;
using savedata::Store;

namespace {

// A negative amount text is stored as "0": no holding is ever written below zero.
std::string NotNegative(const std::string& text) { return !text.empty() && text[0] == '-' ? "0" : text; }

// A count is never stored below zero.
int32_t NotNegative(int32_t count) { return count < 0 ? 0 : count; }

using model::HoldingOf;

// The text and value getters both come through here, so they show the same holding.
const model::Holding& Read(HoldingOf which, int t) { return savedata::State().HoldingIn(which, t); }

void Write(HoldingOf which, int t, const BigInteger& value, bool flush) {
  savedata::State().SetHolding(which, t, value);
  if (flush) savedata::Flush();
}

// The state observes the store, so text written here is what a later Read returns. Only a leading
// minus is replaced, "-5" becoming "0"; other text is passed on unchanged.
void Write(HoldingOf which, int t, const std::string& text, bool flush) {
  Store().SetString(model::GameState::HoldingKey(which, t), NotNegative(text));
  if (flush) savedata::Flush();
}

}  // namespace

std::string SaveData::GetPlayerMoney(int t) { return Read(HoldingOf::kMoney, t).Text(); }
// Refers to the holding inside the state, so a later save can change what the caller sees; copy it
// first if the old amount is still needed.
const BigInteger& SaveData::GetPlayerMoneyValue(int t) { return Read(HoldingOf::kMoney, t).value; }
// Runs on every credit tick; the career and angel totals written right after a gain flush it.
void SaveData::SavePlayerMoney(const std::string& text, int t) { Write(HoldingOf::kMoney, t, text, false); }
// Follow this with a flushing save, or call it inside a FlushGroup, when the amount must reach the
// disk now.
void SaveData::SavePlayerMoneyValue(const BigInteger& value, int t) { Write(HoldingOf::kMoney, t, value, false); }

std::string SaveData::GetPlayerCareerMoney(int t) { return Read(HoldingOf::kCareer, t).Text(); }
const BigInteger& SaveData::GetPlayerCareerMoneyValue(int t) { return Read(HoldingOf::kCareer, t).value; }
void SaveData::SavePlayerCareerMoney(const std::string& text, int t) { Write(HoldingOf::kCareer, t, text, true); }
void SaveData::SavePlayerCareerMoneyValue(const BigInteger& value, int t) { Write(HoldingOf::kCareer, t, value, true); }

std::string SaveData::GetPlayerAngelMoney(int t) { return Read(HoldingOf::kAngelMoney, t).Text(); }
const BigInteger& SaveData::GetPlayerAngelMoneyValue(int t) { return Read(HoldingOf::kAngelMoney, t).value; }
void SaveData::SavePlayerAngelMoney(const std::string& text, int t) { Write(HoldingOf::kAngelMoney, t, text, true); }
void SaveData::SavePlayerAngelMoneyValue(const BigInteger& value, int t) {
  Write(HoldingOf::kAngelMoney, t, value, true);
}

// A gain of zero or less, or a theme other than 0 and 1, is ignored without a flush.
void SaveData::CreditPlayerGain(const BigInteger& gain, int t) {
  if (gain.Sign() <= 0 || t < 0 || t > 1) return;
  model::GameState& state = savedata::State();
  // With cash 100, career 500 and angel money 40, a gain of 25 leaves 125, 525 and 65. The angel
  // count is not touched.
  for (HoldingOf which : {HoldingOf::kMoney, HoldingOf::kCareer, HoldingOf::kAngelMoney})
    state.AddToHolding(which, t, gain);
  // One flush after all three additions, so the totals are committed together.
  savedata::Flush();
}

std::string SaveData::GetPlayerAngel(int t) { return Read(HoldingOf::kAngels, t).Text(); }
const BigInteger& SaveData::GetPlayerAngelValue(int t) { return Read(HoldingOf::kAngels, t).value; }
void SaveData::SavePlayerAngel(const std::string& text, int t) { Write(HoldingOf::kAngels, t, text, true); }

std::string SaveData::GetPlayerBoost(int t) { return savedata::ReadMultiple(Key("PlayerBoost", t)).ToString(); }
// Takes a factor, not the new boost: a stored 2 saved with 3 becomes 6, and a repeated call makes
// it 18.
void SaveData::SavePlayerBoost(const platform::BigInteger& factor, int t) {
  const std::string key = Key("PlayerBoost", t);
  savedata::WriteAmount(key, savedata::ReadMultiple(key) * factor);
}

std::string SaveData::GetOffLineMoney(int t) { return savedata::ReadHoldingText(Key("OffLineMoney", t)); }
void SaveData::SaveOffLineMoney(const std::string& money, int t) {
  Store().SetString(Key("OffLineMoney", t), NotNegative(money));
  savedata::Flush();
}

float SaveData::GetOffLineTime(int t) {
  return savedata::ReadSeconds(Key("OffLineTime", t), savedata::kLongestAbsence);
}
void SaveData::SaveOffLineTime(float seconds, int t) {
  Store().SetFloat(Key("OffLineTime", t), seconds);
  savedata::Flush();
}

int SaveData::GetPlayerDia() { return savedata::ReadCount("PlayerDia", 0); }
// Takes the new total, not a change, so the caller does the sum first; a result of -3 is stored as
// 0.
void SaveData::SavePlayerDia(int dia) { savedata::WriteInt("PlayerDia", NotNegative(dia)); }

int SaveData::GetPlayerGold() { return savedata::ReadCount("PlayerGold", 0); }
void SaveData::SavePlayerGold(int gold) { savedata::WriteInt("PlayerGold", NotNegative(gold)); }

int SaveData::GetPlayerMoneyBox() { return savedata::ReadCount("PlayerMoneyBox", 0); }
void SaveData::SavePlayerMoneyBox(int MoneyBox) { savedata::WriteInt("PlayerMoneyBox", NotNegative(MoneyBox)); }

int SaveData::GetPlayerKey(int t) { return savedata::ReadCount(Key("PlayerKey", t), 0); }
// The old count is read before the write, so the hint marks the crossing only: 29 to 30 shows it,
// 30 to 31 does not, and falling below thirty arms it again.
void SaveData::SavePlayerKey(int key, int t) {
  // Thirty keys complete the key task.
  if (key >= 30 && GetPlayerKey(t) < 30) savedata::ShowTaskHint();
  savedata::WriteInt(Key("PlayerKey", t), NotNegative(key));
}

int SaveData::GetExchangeGoldNum(int t) { return savedata::ReadCount(Key("ExchangeGoldNum", t), 0); }
// Both arguments are ints, so swapping them still compiles: the count comes first, the theme last.
void SaveData::SaveExchangeGoldNum(int num, int t) { savedata::WriteInt(Key("ExchangeGoldNum", t), NotNegative(num)); }
