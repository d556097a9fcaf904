#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using savedata::Key;
using savedata::Store;

std::string SaveData::GetPlayerMoney(int t) { return savedata::ReadHoldingText(Key("PlayerMoney", t)); }
void SaveData::SavePlayerMoney(const std::string& money, int t) {
  // Runs on every credit tick; the career and angel totals written right after a gain flush it.
  Store().SetString(Key("PlayerMoney", t), money);
}

std::string SaveData::GetPlayerCareerMoney(int t) { return savedata::ReadHoldingText(Key("PlayerCareerMoney", t)); }
void SaveData::SavePlayerCareerMoney(const std::string& money, int t) {
  Store().SetString(Key("PlayerCareerMoney", t), money);
  savedata::Flush();
}

std::string SaveData::GetPlayerAngelMoney(int t) { return savedata::ReadHoldingText(Key("PlayerAngelMoney", t)); }
void SaveData::SavePlayerAngelMoney(const std::string& money, int t) {
  Store().SetString(Key("PlayerAngelMoney", t), money);
  savedata::Flush();
}

std::string SaveData::GetPlayerAngel(int t) { return savedata::ReadHoldingText(Key("PlayerAngel", t)); }
void SaveData::SavePlayerAngel(const std::string& angel, int t) {
  Store().SetString(Key("PlayerAngel", t), angel);
  savedata::Flush();
}

std::string SaveData::GetPlayerBoost(int t) { return savedata::ReadAmountText(Key("PlayerBoost", t), "1"); }
void SaveData::SavePlayerBoost(const platform::BigInteger& factor, int t) {
  const std::string key = Key("PlayerBoost", t);
  savedata::WriteAmount(key, savedata::ReadAmount(key, 1) * factor);
}

std::string SaveData::GetOffLineMoney(int t) { return savedata::ReadHoldingText(Key("OffLineMoney", t)); }
void SaveData::SaveOffLineMoney(const std::string& money, int t) {
  Store().SetString(Key("OffLineMoney", t), money);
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
void SaveData::SavePlayerDia(int dia) { savedata::WriteInt("PlayerDia", dia); }

int SaveData::GetPlayerGold() { return savedata::ReadCount("PlayerGold", 0); }
void SaveData::SavePlayerGold(int gold) { savedata::WriteInt("PlayerGold", gold); }

int SaveData::GetPlayerMoneyBox() { return savedata::ReadCount("PlayerMoneyBox", 0); }
void SaveData::SavePlayerMoneyBox(int MoneyBox) { savedata::WriteInt("PlayerMoneyBox", MoneyBox); }

int SaveData::GetPlayerKey(int t) { return savedata::ReadCount(Key("PlayerKey", t), 0); }
void SaveData::SavePlayerKey(int key, int t) {
  // Thirty keys complete the key task.
  if (key >= 30 && GetPlayerKey(t) < 30) savedata::ShowTaskHint();
  savedata::WriteInt(Key("PlayerKey", t), key);
}

int SaveData::GetExchangeGoldNum(int t) { return savedata::ReadCount(Key("ExchangeGoldNum", t), 0); }
void SaveData::SaveExchangeGoldNum(int num, int t) { savedata::WriteInt(Key("ExchangeGoldNum", t), num); }
