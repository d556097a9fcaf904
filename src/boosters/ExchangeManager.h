#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Gold exchange.
// Not placed in the scene yet: instance stays null and callers skip it.
class ExchangeManager : public platform::Behaviour {
 public:
  static inline ExchangeManager* instance = nullptr;
  void ShowExchangePanel() {}
};
