#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Moving between the two maps.
// Not placed in the scene yet: instance stays null and callers skip it.
class ThemeManager : public platform::Behaviour {
 public:
  static inline ThemeManager* instance = nullptr;
  void ShowThemePanel() {}
};
