#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Red-dot hints per theme.
// Not placed in the scene yet: instance stays null and callers skip it.
class TipsManager : public platform::Behaviour {
 public:
  static inline TipsManager* instance = nullptr;
  void ShowManagerTips(int /*theme*/) {}
  void CloseManagerTips(int /*theme*/) {}
  void ShowUpgradeTips(int /*theme*/) {}
  void CloseUpgradeTips(int /*theme*/) {}
  void ShowTaskTable(int /*theme*/) {}
  void CloseTaskTable(int /*theme*/) {}
  void ShowTurnTable() {}
  void CloseTurnTable() {}
  void SwitchTheme(int /*theme*/) {}
};
