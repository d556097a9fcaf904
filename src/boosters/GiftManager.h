#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Seven-day sign-in gift.
// Not placed in the scene yet: instance stays null and callers skip it.
class GiftManager : public platform::Behaviour {
 public:
  static inline GiftManager* instance = nullptr;
  bool startGame = false;
  void ShowGiftPanel() {}
  void PopGiftPanel() {}
  void ADOverTake() {}
};
