#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Permanent profit boosts.
// Not placed in the scene yet: instance stays null and callers skip it.
class BoostManager : public platform::Behaviour {
 public:
  static inline BoostManager* instance = nullptr;
  platform::Node* diaNum = nullptr;
  platform::Node* nowMultiple = nullptr;
  void ShowBoostPanel() {}
};
