#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Prize wheel.
// Not placed in the scene yet: instance stays null and callers skip it.
class TurnTableManager : public platform::Behaviour {
 public:
  static inline TurnTableManager* instance = nullptr;
  void ADOver() {}
};
