/*
 * Rates a map's career cash against ten thresholds and writes the result to the career panel.
 * Awake expands the compact threshold tables into decimal strings, which CalculateStar parses on
 * each call to count those exceeded. ShowCareerPanel then puts that count beside the map's cash,
 * career cash and revive count. Awake therefore has to run before stars are asked for. The current
 * map comes from SaveData, and a stored value other than 1 is treated as map 0.
 */
#include "progression/CareerManager.h"

#include <algorithm>

#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "platform/BigInteger.h"

using platform::BigInteger;

namespace {

// A leading number followed by that many zeros.
struct Threshold {
  const char* lead;
  int zeros;
};

// Each row is a lead and a zero count: {"297", 24} is 297 followed by 24 zeros. A row left out
// would have a null lead, which Written cannot turn into a string, so both tables need all kStars
// rows.
constexpr std::array<Threshold, CareerManager::kStars> kTheme0{{{"1", 12},
                                                                {"297", 24},
                                                                {"35", 42},
                                                                {"2", 66},
                                                                {"57", 93},
                                                                {"2", 123},
                                                                {"23", 156},
                                                                {"154", 195},
                                                                {"515", 240},
                                                                {"105", 315}}};
constexpr std::array<Threshold, CareerManager::kStars> kTheme1{{{"1", 14},
                                                                {"18", 21},
                                                                {"2", 36},
                                                                {"289", 39},
                                                                {"123", 66},
                                                                {"7", 99},
                                                                {"61", 132},
                                                                {"15", 168},
                                                                {"312", 198},
                                                                {"1", 228}}};

// The zero count must not be negative, because the cast would turn it into a huge length. {"35",
// 42} gives a text of 44 digits.
std::string Written(const Threshold& t) {
  return std::string(t.lead) + std::string(static_cast<std::size_t>(t.zeros), '0');
}

}  // namespace

CareerManager::~CareerManager() {
  // An older manager destroyed after a newer one's Awake must not clear the newer one's pointer.
  if (instance == this) instance = nullptr;
}

void CareerManager::Awake() {
  instance = this;
  for (std::size_t i = 0; i < kStars; ++i) {
    // The constant tables count maps from 0 and the member names from 1, so kTheme0 fills
    // starNeedMoneyTheme1.
    starNeedMoneyTheme1[i] = Written(kTheme0[i]);
    starNeedMoneyTheme2[i] = Written(kTheme1[i]);
  }
}

int CareerManager::CalculateStar() {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  const BigInteger& career = SaveData::GetPlayerCareerMoneyValue(t);
  const auto& table = t == 0 ? starNeedMoneyTheme1 : starNeedMoneyTheme2;
  int stars = 0;
  // The comparison is strict: exactly 1 followed by 12 zeros earns no star on map 0, one more
  // earns the first. An entry that cannot be parsed counts as the largest amount, which withholds
  // its star.
  for (const std::string& need : table)
    if (career > BigInteger::Parse(need).value_or(BigInteger::Max())) ++stars;
  return stars;
}

void CareerManager::ShowCareerPanel() {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  if (labelIma && labelIma->image()) {
    labelIma->image()->sprite = themeSprite[static_cast<std::size_t>(t)].sprite;
    labelIma->image()->color = themeSprite[static_cast<std::size_t>(t)].color;
  }
  platform::SetText(money, NumberManager::SwitchNumOf(SaveData::GetPlayerMoneyValue(t)));
  platform::SetText(moneyCareer, NumberManager::SwitchNumOf(SaveData::GetPlayerCareerMoneyValue(t)));
  // A negative stored count is shown as x0.
  platform::SetText(resetTimes, "x" + std::to_string(std::max(0, SaveData::GetReviveTimes(t))));
  platform::SetText(star, "x" + std::to_string(CalculateStar()));
}
