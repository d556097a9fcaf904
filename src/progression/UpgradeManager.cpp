// The upgrade tables: names fixed in code, effects and prices from the shipped data, prices
// raised by the completed layers.
#include "progression/UpgradeManager.h"

#include <algorithm>
#include <string>

#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "platform/TextResources.h"
#include "progression/DataTable.h"
#include "progression/UpgradeList.h"

using platform::BigInteger;

namespace {

// Appending this once per layer multiplies a price by 100,000,000 without any big-number
// arithmetic.
constexpr const char* kLayerZeros = "00000000";

// The names in row order; each says what its row does.
const std::array<std::vector<std::string>, 2> kMoneyNames{{
    {"快餐厅收益x3", "饮品店收益x3", "油炸收益x3", "针织厂收益x3", "机械厂收益x3", "服装厂收益x3", "电子厂收益x3",
     "房产收益x3", "汽车厂收益x3", "制片厂收益x3", "全部业务收益x3", "天使加成+1%"},
    {"食品厂收益x3", "酒馆收益x3", "茶水铺收益x3", "点心铺收益x3", "制造车间收益x3", "棉絮库收益x3", "武器库收益x3",
     "谷仓收益x3", "马厩收益x3", "棋牌室收益x3", "全部业务收益x9", "天使加成+1%"},
}};
// The list lengths, 13 and 15, set how many rows the data tables must have. A list may not exceed
// kRowSlots, because the bought flags are fixed arrays of that size indexed by row.
const std::array<std::vector<std::string>, 2> kAngelNames{{
    {"全部业务收益x3", "天使加成+2%", "天使加成+2%", "全部业务收益x5", "快餐厅规模+10", "饮品店规模+10", "油炸规模+10",
     "针织厂规模+10", "快餐厅规模+50", "饮品店规模+50", "油炸规模+50", "针织厂规模+50", "全部业务收益x9"},
    {"全部业务收益x3", "食品厂收益x3", "酒馆收益x3", "茶水铺收益x3", "点心铺收益x3", "制造车间收益x3", "棉絮库收益x3",
     "武器库收益x3", "谷仓收益x3", "马厩收益x3", "棋牌室收益x3", "全部业务收益x3", "食品厂规模+10", "酒馆规模+10",
     "茶水铺规模+10"},
}};

struct TablePath {
  const char* path;
  int theme;
  bool angel;
};
// Paths number the maps from 1, the theme field from 0.
constexpr TablePath kTables[] = {{"Scripts/Data/Theme1GoldUpgrade", 0, false},
                                 {"Scripts/Data/Theme1AngelUpgrade", 0, true},
                                 {"Scripts/Data/Theme2GoldUpgrade", 1, false},
                                 {"Scripts/Data/Theme2AngelUpgrade", 1, true}};

}  // namespace

UpgradeManager::~UpgradeManager() {
  if (instance == this) instance = nullptr;
}

// Bundles references to one map's cash list, so a write through the List changes this manager
// directly. Theme is used as an index unchecked and must be 0 or 1. The last member is the one
// temporary marker that both maps share.
UpgradeManager::List UpgradeManager::Cash(int theme) {
  const auto t = static_cast<std::size_t>(theme);
  return {false,
          theme,
          moneyUpgrade[t],
          moneyUpgradeType[t],
          moneyUpgradeMultiple[t],
          moneyUpgradeBusiness[t],
          moneyUpgradeNum[t],
          moneyBase_[t],
          moneyPrice_[t],
          moneyBought_[t],
          moneyLayer_[t],
          storedMoneyMarker_[t],
          moneyUpgradeTipsSituationTemp};
}

// The initialiser is positional, so its order must follow the members of List exactly as in Cash.
// Several neighbours have the same type, and swapping them would still compile.
UpgradeManager::List UpgradeManager::Angels(int theme) {
  const auto t = static_cast<std::size_t>(theme);
  return {true,
          theme,
          angelUpgrade[t],
          angelUpgradeType[t],
          angelUpgradeMultiple[t],
          angelUpgradeBusiness[t],
          angelUpgradeNum[t],
          angelBase_[t],
          angelPrice_[t],
          angelBought_[t],
          angelLayer_[t],
          storedAngelMarker_[t],
          angelUpgradeTipsSituationTemp};
}

// The order matters: the name lists give the row counts that loading checks against, and loading
// must finish before ReadStored can build prices.
void UpgradeManager::Awake() {
  instance = this;
  for (std::size_t t = 0; t < 2; ++t) {
    moneyUpgrade[t] = kMoneyNames[t];
    angelUpgrade[t] = kAngelNames[t];
  }
  const auto& resources = platform::Engine::Get().resources;
  for (const TablePath& table : kTables)
    LoadUpgradeTable(table.path, resources.Require(table.path), table.theme, table.angel);
  // Both maps are read, because the scans accept either map and need its prices and flags in
  // memory.
  for (int t = 0; t < 2; ++t) ReadStored(t);
  SwichTheme(0);
}

// Checks and stores row by row and throws at the first defect, leaving the rows before it filled
// and the rest at zero or empty. The names must already be set, since their number decides how
// many rows are expected.
void UpgradeManager::LoadUpgradeTable(std::string_view path, std::string_view text, int theme, bool angelTable) {
  const auto t = static_cast<std::size_t>(theme);
  const std::size_t rows = (angelTable ? angelUpgrade : moneyUpgrade)[t].size();
  auto& types = (angelTable ? angelUpgradeType : moneyUpgradeType)[t];
  auto& amounts = (angelTable ? angelUpgradeMultiple : moneyUpgradeMultiple)[t];
  auto& businesses = (angelTable ? angelUpgradeBusiness : moneyUpgradeBusiness)[t];
  auto& base = (angelTable ? angelBase_ : moneyBase_)[t];
  types.assign(rows, 0);
  amounts.assign(rows, 0);
  businesses.assign(rows, 0);
  base.assign(rows, {});
  const std::vector<std::string_view> lines = datatable::Rows(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // Rows also returns the empty row after a final line feed. A 12-row table ending in one yields
    // 13 rows, and the last is refused here.
    if (i >= rows)
      platform::ThrowResourceError(
          path, line, "more than " + std::to_string(rows) + " rows (no line break may follow the last one)");
    const auto fields = datatable::Fields(lines[i]);
    // Fields after the fourth are ignored.
    if (fields.size() < 4) platform::ThrowResourceError(path, line, "a row needs type=amount=business=price");
    int32_t type = 0, amount = 0, business = 0;
    if (!datatable::ParseInt32(fields[0], type)) platform::ThrowResourceError(path, line, "type is not an integer");
    if (!datatable::ParseInt32(fields[1], amount)) platform::ThrowResourceError(path, line, "amount is not an integer");
    if (!datatable::ParseInt32(fields[2], business))
      platform::ThrowResourceError(path, line, "business is not an integer");
    if (!datatable::IsAmount(fields[3])) platform::ThrowResourceError(path, line, "price is not a whole amount");
    if (type < kProfitMultiple || type > kAngelBonus)
      platform::ThrowResourceError(path, line, "type must be 0, 1 or 2");
    // Map 0 owns businesses 0 to 9 and uses 20 for all of them; map 1 owns 10 to 19 and uses 21.
    const bool own = business >= 10 * theme && business <= 10 * theme + 9;
    const bool all = business == 20 + theme;
    if (!own && !all) platform::ThrowResourceError(path, line, "business is not one of this map's");
    if (type == kFreeLevels && !own) platform::ThrowResourceError(path, line, "free levels need a single business");
    if (amount < 1) platform::ThrowResourceError(path, line, "amount must be at least 1");
    types[i] = type;
    amounts[i] = amount;
    businesses[i] = business;
    // The price stays text so that ApplyLayers can append zeros. It is trimmed because a trailing
    // space would end up between the digits and those zeros.
    base[i] = std::string(datatable::Trim(fields[3]));
  }
  // Surplus rows have already thrown inside the loop, so only a table that is too short gets here.
  if (lines.size() != rows)
    platform::ThrowResourceError(path, static_cast<int>(lines.size()),
                                 "the table needs exactly " + std::to_string(rows) + " rows");
  // Stored layers are clamped to 0 or more, so -1 never matches one and the next ReadStored is
  // bound to build the prices.
  moneyLayer_[t] = angelLayer_[t] = -1;  // prices follow once the layers are read
}

// Builds each price twice, as text in nums and as a number in prices, so that Scan compares
// without parsing. It starts from the base text every time, so repeated calls do not pile up
// zeros. With base "500" and layer 2, the price is 500 followed by 16 zeros.
void UpgradeManager::ApplyLayers(int theme) {
  // Each List is a copy, but its members are references, so the results land in the manager's own
  // tables.
  for (List list : {Cash(theme), Angels(theme)}) {
    const std::size_t rows = list.base.size();
    list.nums.resize(rows);
    list.prices.resize(rows);
    for (std::size_t i = 0; i < rows; ++i) {
      std::string& price = list.nums[i];
      price = list.base[i];
      for (int k = 0; k < list.layer; ++k) price += kLayerZeros;
      // The dereference relies on LoadUpgradeTable having passed the base text through IsAmount
      // and on ReadStored having capped the layer at kMaxLayers, which is at most 1,600 added
      // zeros.
      list.prices[i] = *BigInteger::Parse(price);
    }
  }
}

// Brings one map's layers, bought flags and hint markers in line with the store. The tables must
// be loaded first, as the prices are derived from them.
void UpgradeManager::ReadStored(int theme) {
  const auto t = static_cast<std::size_t>(theme);
  const int cashLayer = std::clamp(SaveData::GetMoneyUpgradeLayer(theme), 0, kMaxLayers);
  const int angelLayer = std::clamp(SaveData::GetAngelUpgradeLayer(theme), 0, kMaxLayers);
  // Prices are rebuilt only when a layer differs from the one in memory. A change in either list
  // rebuilds both, because ApplyLayers works on the whole map.
  if (cashLayer != moneyLayer_[t] || angelLayer != angelLayer_[t]) {
    moneyLayer_[t] = cashLayer;
    angelLayer_[t] = angelLayer;
    ApplyLayers(theme);
  }
  // Covers all 15 slots for both lists; flags past a list's last row are read but not reached by
  // Scan, which stops at rows().
  for (int i = 0; i < kRowSlots; ++i) {
    moneyBought_[t][static_cast<std::size_t>(i)] = SaveData::GetMoneyUpgradeUnlockSituation(i, theme) == 1;
    angelBought_[t][static_cast<std::size_t>(i)] = SaveData::GetAngelUpgradeUnlockSituation(i, theme) == 1;
  }
  // A damaged save can never point a scan outside its rows.
  storedMoneyMarker_[t] = std::clamp(SaveData::GetUpgradeTipsSituationMoney(theme), 0, kCashRows);
  // A marker equal to the row count is valid: it means every row has been hinted, and
  // AngelChangeInMainPanel then returns false at once.
  storedAngelMarker_[t] = std::clamp(SaveData::GetUpgradeTipsSituationAngel(theme), 0, AngelRows(theme));
}

// Besides rereading the store, this overwrites both temporary markers, so a scan result for the
// previous map cannot be taken for one of this map.
void UpgradeManager::SwichTheme(int theme) {
  theme = std::clamp(theme, 0, 1);
  ReadStored(theme);
  moneyUpgradeTipsSituationTemp = storedMoneyMarker_[static_cast<std::size_t>(theme)];
  angelUpgradeTipsSituationTemp = storedAngelMarker_[static_cast<std::size_t>(theme)];
}

// Call this only after the reset has been stored, since the values are taken from SaveData. The
// other map's lists are left alone.
void UpgradeManager::ResetBusiness() {
  // The reset wrote layer 0, cleared the bought flags and the markers of the current map:
  // reading them back brings its prices to the table values and drops scan results from
  // before the reset.
  SwichTheme(SaveData::GetNowType());
}
