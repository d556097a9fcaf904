#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Main and daily tasks with their reward boxes.
// Not placed in the scene yet: instance stays null and callers skip it.
class TaskManager : public platform::Behaviour {
 public:
  static inline TaskManager* instance = nullptr;
  void ShowTaskPanel() {}
  void ShowMainBox() {}
};
