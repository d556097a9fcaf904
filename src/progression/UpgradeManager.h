#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Upgrades bought with cash, angels or dia.
// Not placed in the scene yet: instance stays null and callers skip it.
class UpgradeManager : public platform::Behaviour {
 public:
  static inline UpgradeManager* instance = nullptr;
  bool MoneyChangeInMainPanel(int /*theme*/) { return false; }
  bool AngelChangeInMainPanel(int /*theme*/) { return false; }
  bool DiaChangeInMainPanel() { return false; }
  void ShowMoneyUpgradePanel() {}
  void ShowDiaUpgrade() {}
  void ResetBusiness() {}
  void SwichTheme(int /*theme*/) {}
};
