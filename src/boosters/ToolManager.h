#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Time tools, rocket and double profit.
// Not placed in the scene yet: instance stays null and callers skip it.
class ToolManager : public platform::Behaviour {
 public:
  static inline ToolManager* instance = nullptr;
  platform::Node* diaNum = nullptr;
  void ShowToolManager() {}
  // Rewards of the video dispatch.
  void ADOverhalfPrice() {}
  void ADOverMoney() {}
  void ADOverRocket() {}
  void ADOverDouble() {}
};
