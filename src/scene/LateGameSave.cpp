/*
 * Fills a preference store with per-map money and angel entries and per-business levels and
 * multipliers. The huge amounts are written as decimal strings because no integer entry could hold
 * them.
 */
#include "scene/LateGameSave.h"

#include <string>

#include "platform/BigInteger.h"

void WriteLateGameSave(platform::PreferenceStore& store) {
  using platform::BigInteger;
  const std::string ten300 = BigInteger::Pow(BigInteger(10), 300).ToString();
  const std::string ten301 = BigInteger::Pow(BigInteger(10), 301).ToString();
  const std::string ten150 = BigInteger::Pow(BigInteger(10), 150).ToString();
  // 3^200 is about 2.66 × 10^95, a number of 96 digits.
  const std::string temporary = BigInteger::Pow(BigInteger(3), 200).ToString();
  for (int t = 0; t < 2; ++t) {
    const std::string n = std::to_string(t);
    store.SetString("PlayerMoney" + n, ten300);
    store.SetString("PlayerCareerMoney" + n, ten301);
    store.SetString("PlayerAngelMoney" + n, ten301);
    store.SetString("PlayerAngel" + n, ten150);
  }
  for (int b = 0; b < 20; ++b) {
    const std::string key = "business" + std::to_string(b);
    store.SetInt(key, 5000);
    // The suffix follows the business number directly: business 7 uses the key "business7id0".
    store.SetInt(key + "id0", 1);
    store.SetString(key + "ProfitMultiplePermanent", "27");
    store.SetString(key + "ProfitMultipleTemporary", temporary);
    store.SetInt(key + "SpeedMultipleTemporary", 64);
  }
}
