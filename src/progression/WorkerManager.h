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

// Managers: one-off hires attached to a business that run it by themselves (code 0) or cut
// its level-up prices (code 1: × 9/10 in the city, × 3/4 in the old town; code 2: ÷ 10, city
// only). Owns the manager table, the manager screen, the hires and the two red-dot scans.
//
// Table rows 0–29 belong to theme 0 (cash rows 0–9 and 20–29, angel rows 10–19) and rows
// 30–49 to theme 1 (all cash); the scans and the screen rely on exactly this split, which the
// loader enforces.
class WorkerManager : public platform::Behaviour {
 public:
  static constexpr int kRowCount = 50;
  static constexpr int kTheme1First = 30;
  static constexpr float kRowHeight = 236;
  static inline WorkerManager* instance = nullptr;

  ~WorkerManager() override;
  void Awake() override;

  // Builds the screen for the current theme and marks the current hints as seen.
  void ShowManagerPanel();
  // Hires the manager of global row index (theme-1 rows are 30–49).
  void BuyManager(int index);
  // Refreshes the cannot-buy covers of the open screen after the theme's cash changed.
  void MoneyChange(int theme);
  // Red-dot scans of the current theme: true when a manager beyond the seen marker has
  // become affordable (cash rows / angel rows).
  bool MoneyChangeInMainPanel(int theme);
  bool AngelChangeInMainPanel(int theme);
  // Loads the in-memory markers of theme from the store.
  void WorkerSwitchTheme(int theme);
  // Whether the next manager to hire in the current theme is affordable.
  bool CanBuyManager();
  // After a prestige reset cleared the hires and the markers: the screen reads the hires
  // afresh when it opens; only the cached markers are read again.
  void ResetBusiness();

  // Parses the manager table into the four lists; any defect throws a ResourceError naming
  // path and line.
  void LoadManagerTable(std::string_view path, std::string_view text);

  // The table, in row order.
  std::vector<int32_t> function;
  std::vector<int32_t> business;
  std::vector<int32_t> moneyOrAngel;
  std::vector<std::string> num;

  // Latest scan results, stored when the screen opens.
  int moneyManagerTipsSituationTemp = 0;
  int angelManagerTipsSituationTemp = 10;

  // ---- Interface references, wired by the scene (scene/ManagerScreen.cpp) ----
  struct Row {
    platform::Node* row = nullptr;
    platform::Node* icon = nullptr;    // the business's image
    platform::Node* badge = nullptr;   // the manager's image, by function
    platform::Node* name = nullptr;    // the business's name
    platform::Node* detail = nullptr;  // what the manager does
    platform::Node* cantBuy = nullptr;
    platform::Node* moneyButton = nullptr;
    platform::Node* moneyText = nullptr;
    platform::Node* angelButton = nullptr;
    platform::Node* angelText = nullptr;
    platform::Node* bought = nullptr;  // the short "hired" state a hire plays before the row goes
  };
  static constexpr float kBoughtSeconds = 0.8f;
  std::array<platform::Node*, 2> managerList{};  // each theme's list container
  std::array<platform::Node*, 2> managerView{};  // its scroll view
  std::array<platform::Node*, 2> allHired{};     // shown while nothing is left to hire
  std::array<Row, kRowCount> rows{};
  std::array<platform::Node*, 2> playerMoneyText{};
  std::array<platform::Node*, 2> playerAngelText{};
  // Lays the screen out for the current canvas before it is built; set by the scene.
  std::function<void()> fitScreen;
  std::array<SpriteLook, 3> functionLook{};  // badge per function code
  std::array<SpriteLook, BusinessManager::kBusinessCount> businessLook{};

 private:
  bool Hired(int row) const;
  bool Unlocked(int row) const;
  bool CashRow(int row) const { return moneyOrAngel[static_cast<std::size_t>(row)] == 0; }
  const platform::BigInteger& Price(int row) const { return price_[static_cast<std::size_t>(row)]; }
  void SetCantBuy(int row, bool shown);
  // Lays the shown rows of theme t out and sizes the list to them.
  void LayOut(int theme);
  void ShowHeader(int theme);
  // The cash scan's walk over rows [from, to]; r carries the result.
  bool ScanCash(int from, int to, int base, const platform::BigInteger& cash, int& r) const;
  void ReadStoredMarkers();
  // Names, images and descriptions of the rows, once the table says whom each row serves.
  void FillRows();

  std::vector<platform::BigInteger> price_;
  std::array<int, 2> storedMoneyMarker_{};
  std::array<int, 2> storedAngelMarker_{10, 10};
};
