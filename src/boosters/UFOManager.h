#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// The UFO bonus.
// Not placed in the scene yet: instance stays null and callers skip it.
class UFOManager : public platform::Behaviour {
 public:
  static inline UFOManager* instance = nullptr;
  // Rewards of the video dispatch.
  void ADOverGetMoney() {}
  void ADOverGetDia() {}
  void AnimOver() {}
};
