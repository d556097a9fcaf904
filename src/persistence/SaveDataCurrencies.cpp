#include <array>

#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"
#include "platform/DecimalText.h"
#include "platform/store/RecentValues.h"

using platform::BigInteger;
using savedata::Key;
using savedata::Store;

namespace {

// A negative amount text is stored as "0": no holding is ever written below zero.
std::string NotNegative(const std::string& text) { return !text.empty() && text[0] == '-' ? "0" : text; }

// A count is never stored below zero.
int32_t NotNegative(int32_t count) { return count < 0 ? 0 : count; }

// A holding as its stored text and its value, kept while the store is unchanged.
struct Holding {
  std::string text;
  BigInteger value;
  bool plain = false;  // the text is as BigInteger writes it, so decimals can be added to it
};
using Holdings = savedata::Slots<Holding, 2>;
Holdings money, careerMoney, angelMoney, angels;

// `last` is what the slot held before: the store changes under other keys far more often than
// under this one, and a text equal to the one last read needs no parse. Its text is always one
// already checked (a damaged one was kept as "0"), so an empty one never matches.
Holding ReadHolding(const char* base, int t, const Holding* last) {
  const std::string key = Key(base, t);
  if (last && !last->text.empty() && Store().GetString(key, "0") == last->text) return *last;
  Holding h{savedata::ReadHoldingText(key), {}};
  h.value = BigInteger::Parse(h.text).value_or(BigInteger());
  h.plain = platform::IsPlainDecimal(h.text);
  return h;
}

const Holding& Read(Holdings& slots, const char* base, int t) {
  return slots.Get(t, [&slots, base, t] { return ReadHolding(base, t, slots.Last(t)); });
}

// Writes the text through; the slot keeps the value, which then needs no parse. A holding is
// never stored below zero, whatever the caller worked out.
void Write(Holdings& slots, const char* base, int t, const BigInteger& value, bool flush) {
  Holding h;
  if (value.Sign() >= 0) {
    value.AppendTo(h.text);
    h.value = value;
  } else {
    h.text = "0";
  }
  h.plain = true;
  const uint64_t before = Store().Version();
  Store().SetString(Key(base, t), h.text);
  savedata::Absorb(before);
  slots.Put(t, std::move(h));
  if (flush) savedata::Flush();
}

// A gain (> 0) added to a holding in place: its digits are added to the kept text as decimals,
// far less work than writing the whole sum out again. A stored text not as the game writes it,
// or a sum that could reach the capacity, is written out whole.
void AddGain(Holdings& slots, const char* base, int t, std::string_view key, const BigInteger& gain,
             std::string_view gainText) {
  Holding* h = slots.Edit(t, [&slots, base, t] { return ReadHolding(base, t, slots.Last(t)); });
  const auto fits = [](const BigInteger& v) { return v.BitLength() < BigInteger::kCapacityBits; };
  if (!h || !h->plain || !fits(h->value) || !fits(gain)) {
    Write(slots, base, t, Read(slots, base, t).value + gain, false);
    return;
  }
  platform::AddDecimal(h->text, gainText);
  h->value += gain;
  const uint64_t before = Store().Version();
  Store().SetString(key, h->text);
  savedata::Absorb(before);
}

// Late in the game a map's gains repeat (the same businesses finish the same cycles between
// credits), so the decimal text of the last few is kept.
using RecentGainTexts = platform::RecentValues<BigInteger, std::string, 16>;

void Write(Holdings& slots, const char* base, int t, const std::string& text, bool flush) {
  slots.Forget(t);
  Store().SetString(Key(base, t), NotNegative(text));
  if (flush) savedata::Flush();
}

}  // namespace

std::string SaveData::GetPlayerMoney(int t) { return Read(money, "PlayerMoney", t).text; }
const BigInteger& SaveData::GetPlayerMoneyValue(int t) { return Read(money, "PlayerMoney", t).value; }
// Runs on every credit tick; the career and angel totals written right after a gain flush it.
void SaveData::SavePlayerMoney(const std::string& text, int t) { Write(money, "PlayerMoney", t, text, false); }
void SaveData::SavePlayerMoneyValue(const BigInteger& value, int t) { Write(money, "PlayerMoney", t, value, false); }

std::string SaveData::GetPlayerCareerMoney(int t) { return Read(careerMoney, "PlayerCareerMoney", t).text; }
const BigInteger& SaveData::GetPlayerCareerMoneyValue(int t) { return Read(careerMoney, "PlayerCareerMoney", t).value; }
void SaveData::SavePlayerCareerMoney(const std::string& text, int t) {
  Write(careerMoney, "PlayerCareerMoney", t, text, true);
}
void SaveData::SavePlayerCareerMoneyValue(const BigInteger& value, int t) {
  Write(careerMoney, "PlayerCareerMoney", t, value, true);
}

std::string SaveData::GetPlayerAngelMoney(int t) { return Read(angelMoney, "PlayerAngelMoney", t).text; }
const BigInteger& SaveData::GetPlayerAngelMoneyValue(int t) { return Read(angelMoney, "PlayerAngelMoney", t).value; }
void SaveData::SavePlayerAngelMoney(const std::string& text, int t) {
  Write(angelMoney, "PlayerAngelMoney", t, text, true);
}
void SaveData::SavePlayerAngelMoneyValue(const BigInteger& value, int t) {
  Write(angelMoney, "PlayerAngelMoney", t, value, true);
}

void SaveData::CreditPlayerGain(const BigInteger& gain, int t) {
  if (gain.Sign() <= 0 || t < 0 || t > 1) return;
  // Written out once for the three holdings.
  static std::array<RecentGainTexts, 2> recent;
  const std::string& gainText =
      recent[static_cast<std::size_t>(t)].Get(gain, [](const BigInteger& g, std::string& text) {
        text.clear();
        g.AppendTo(text);
      });
  static const std::array<std::array<std::string, 2>, 3> keys = {{
      {Key("PlayerMoney", 0), Key("PlayerMoney", 1)},
      {Key("PlayerCareerMoney", 0), Key("PlayerCareerMoney", 1)},
      {Key("PlayerAngelMoney", 0), Key("PlayerAngelMoney", 1)},
  }};
  const auto at = static_cast<std::size_t>(t);
  AddGain(money, "PlayerMoney", t, keys[0][at], gain, gainText);
  AddGain(careerMoney, "PlayerCareerMoney", t, keys[1][at], gain, gainText);
  AddGain(angelMoney, "PlayerAngelMoney", t, keys[2][at], gain, gainText);
  savedata::Flush();
}

std::string SaveData::GetPlayerAngel(int t) { return Read(angels, "PlayerAngel", t).text; }
const BigInteger& SaveData::GetPlayerAngelValue(int t) { return Read(angels, "PlayerAngel", t).value; }
void SaveData::SavePlayerAngel(const std::string& text, int t) { Write(angels, "PlayerAngel", t, text, true); }

std::string SaveData::GetPlayerBoost(int t) { return savedata::ReadMultiple(Key("PlayerBoost", t)).ToString(); }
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
void SaveData::SavePlayerDia(int dia) { savedata::WriteInt("PlayerDia", NotNegative(dia)); }

int SaveData::GetPlayerGold() { return savedata::ReadCount("PlayerGold", 0); }
void SaveData::SavePlayerGold(int gold) { savedata::WriteInt("PlayerGold", NotNegative(gold)); }

int SaveData::GetPlayerMoneyBox() { return savedata::ReadCount("PlayerMoneyBox", 0); }
void SaveData::SavePlayerMoneyBox(int MoneyBox) { savedata::WriteInt("PlayerMoneyBox", NotNegative(MoneyBox)); }

int SaveData::GetPlayerKey(int t) { return savedata::ReadCount(Key("PlayerKey", t), 0); }
void SaveData::SavePlayerKey(int key, int t) {
  // Thirty keys complete the key task.
  if (key >= 30 && GetPlayerKey(t) < 30) savedata::ShowTaskHint();
  savedata::WriteInt(Key("PlayerKey", t), NotNegative(key));
}

int SaveData::GetExchangeGoldNum(int t) { return savedata::ReadCount(Key("ExchangeGoldNum", t), 0); }
void SaveData::SaveExchangeGoldNum(int num, int t) { savedata::WriteInt(Key("ExchangeGoldNum", t), NotNegative(num)); }
