#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/BusinessManager.h"
#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"

// Upgrades: one-off purchases that multiply profit, grant free levels or raise what each
// angel adds. Each map has a cash list (12 rows) and an angel list (13 in the city, 15 in the
// old town), bought in layers: once every row of a list is bought, the whole list comes back at
// 100,000,000 times its prices. Plus one dia upgrade per map. Owns the tables, the upgrade
// screen (a cash tab and an angel tab over one list of rows, then the dia row), the purchases
// and the three red-dot scans.
class UpgradeManager : public platform::Behaviour {
 public:
  static constexpr int kRowSlots = 15;
  static constexpr int kCashRows = 12;
  static constexpr int kDiaPrice = 150;
  static constexpr int kDiaBoost = 27;
  static constexpr float kRowHeight = 242;
  // Eight zeros per completed layer; a damaged save cannot push prices past the amounts'
  // capacity.
  static constexpr int kMaxLayers = 200;
  static inline UpgradeManager* instance = nullptr;

  // Effect types.
  static constexpr int kProfitMultiple = 0;
  static constexpr int kFreeLevels = 1;
  static constexpr int kAngelBonus = 2;

  ~UpgradeManager() override;
  void Awake() override;

  // The two tabs of the current map; the screen opens on the cash tab.
  void ShowMoneyUpgradePanel();
  void ShowAngelUpgradePanel();
  // A row's buy button: the row of whichever tab is shown.
  void Upgrade(int index);
  void MoneyUpgrade(int index);
  void AngelUpgrade(int index);
  void ShowDiaUpgrade();
  void DiaUpgrade();
  // Red-dot scans for the current map.
  bool MoneyChangeInMainPanel(int theme);
  bool AngelChangeInMainPanel(int theme);
  bool DiaChangeInMainPanel();
  // Loads the in-memory markers of theme from the store.
  void SwichTheme(int theme);
  // Refreshes the cash tab's cannot-buy covers for the current map's cash.
  void MoneyChange();
  // After a prestige reset of the current map cleared its layers, bought flags and markers:
  // its prices go back to the table values, so they agree with the stored layers.
  void ResetBusiness();

  // Parses one upgrade table into theme t's cash (angel = false) or angel list; any defect
  // throws a ResourceError naming path and line.
  void LoadUpgradeTable(std::string_view path, std::string_view text, int theme, bool angel);
  int AngelRows(int theme) const { return static_cast<int>(angelUpgrade[static_cast<std::size_t>(theme)].size()); }

  // The tables per map, in row order. Names are language keys fixed in code; prices carry the
  // eight zeros of every completed layer.
  template <class T>
  using PerTheme = std::array<std::vector<T>, 2>;
  PerTheme<std::string> moneyUpgrade, angelUpgrade;
  PerTheme<int32_t> moneyUpgradeType, angelUpgradeType;
  PerTheme<int32_t> moneyUpgradeMultiple, angelUpgradeMultiple;
  PerTheme<int32_t> moneyUpgradeBusiness, angelUpgradeBusiness;
  PerTheme<std::string> moneyUpgradeNum, angelUpgradeNum;

  int moneyOrAngel = 0;  // 0 while the cash tab is shown, 1 for the angel tab
  int moneyUpgradeTipsSituationTemp = 0;
  int angelUpgradeTipsSituationTemp = 0;

  // ---- Interface references, wired by the scene (scene/UpgradeScreen.cpp) ----
  std::array<platform::Node*, kRowSlots> upgradeGroup{}, upgradeName{}, upgradeImage{}, money{}, angel{}, moneyNum{},
      angelNum{}, cantBuy{}, buyButton{};
  // Each row's short "bought" state, played before the row leaves the list.
  std::array<platform::Node*, kRowSlots> upgradeBought{};
  static constexpr float kBoughtSeconds = 0.8f;
  platform::Node* upgradeScroll = nullptr;
  std::array<SpriteLook, BusinessManager::kTrackCount> upgradeSprite{};
  platform::Node* diaGroup = nullptr;
  platform::Node* diaCantBuy = nullptr;
  platform::Node* moneyUnclicked = nullptr;
  platform::Node* angelUnclicked = nullptr;
  // Lays the screen out for the current canvas before a tab is built; set by the scene.
  std::function<void()> fitScreen;
  std::array<platform::Node*, 2> themeLook{};  // each map's background and bar
  std::array<platform::Node*, 2> playerMoneyText{};
  std::array<platform::Node*, 2> playerAngelText{};

 private:
  struct List;
  List Cash(int theme);
  List Angels(int theme);
  void BuildTab(const List& list, int theme, const platform::BigInteger& held);
  void Buy(const List& list, int index, int theme);
  void ApplyEffect(int theme, int type, int amount, int business);
  // Prices of theme's lists: the table values followed by eight zeros per stored layer.
  void ApplyLayers(int theme);
  void ReadStored(int theme);
  void SetCantBuy(int slot, bool shown);
  void LayOut();
  void ShowHeader(int theme);
  bool Scan(const List& list, int from, const platform::BigInteger& held, int& r) const;

  PerTheme<std::string> moneyBase_, angelBase_;
  PerTheme<platform::BigInteger> moneyPrice_, angelPrice_;
  std::array<std::array<bool, kRowSlots>, 2> moneyBought_{}, angelBought_{};
  std::array<int, 2> moneyLayer_{}, angelLayer_{};
  std::array<int, 2> storedMoneyMarker_{}, storedAngelMarker_{};
};
