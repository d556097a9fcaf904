#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Angel investors: the prestige currency and the reset.
// Not placed in the scene yet: instance stays null and callers skip it.
class AngelManager : public platform::Behaviour {
 public:
  static inline AngelManager* instance = nullptr;
  bool canExchange = false;
  platform::BigInteger CalculateCanGetAngelNum() { return 0; }
  bool CanGetAngel() { return false; }
  void GetAngel(bool /*paid*/) {}
};
