#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Managers: automation and level-up price cuts.
// Not placed in the scene yet: instance stays null and callers skip it.
class WorkerManager : public platform::Behaviour {
 public:
  static inline WorkerManager* instance = nullptr;
  void MoneyChange(int /*theme*/) {}
  bool MoneyChangeInMainPanel(int /*theme*/) { return false; }
  bool AngelChangeInMainPanel(int /*theme*/) { return false; }
  void ShowManagerPanel() {}
  void ResetBusiness() {}
  void WorkerSwitchTheme(int /*theme*/) {}
};
