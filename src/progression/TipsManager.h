#pragma once
#include <array>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// The red-dot hints on the menu, managers, upgrades, tasks and prize-wheel buttons, lit per
// map and remembered per map in the store, and the sets of buttons that belong to one map.
class TipsManager : public platform::Behaviour {
 public:
  static inline TipsManager* instance = nullptr;

  ~TipsManager() override;
  void Awake() override;

  void ShowManagerTips(int theme);
  void CloseManagerTips(int theme);
  void ShowUpgradeTips(int theme);
  void CloseUpgradeTips(int theme);
  void ShowTaskTable(int theme);
  void CloseTaskTable(int theme);
  void ShowTurnTable();
  void CloseTurnTable();
  void SwitchTheme(int theme);

  std::array<platform::Node*, 2> tipsMenu{};
  std::array<platform::Node*, 2> tipsManager{};
  std::array<platform::Node*, 2> tipsUpgrade{};
  std::array<platform::Node*, 2> tipsTask{};
  platform::Node* tipsTurntable = nullptr;
  std::vector<platform::Node*> Theme0Btn;
  std::vector<platform::Node*> Theme1Btn;

 private:
  // The stored states as last written, so the refresh on every credit tick builds no key and
  // flushes nothing when a lit hint stays lit.
  std::array<int, 2> managerState_{-1, -1};
  std::array<int, 2> upgradeState_{-1, -1};
  bool guideStepDone_ = false;
  void StoreManagerState(int theme, int state);
  void StoreUpgradeState(int theme, int state);
};
