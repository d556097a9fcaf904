#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Milestone progress views.
// Not placed in the scene yet: instance stays null and callers skip it.
class AchievementsManager : public platform::Behaviour {
 public:
  static inline AchievementsManager* instance = nullptr;
  void ShowAchievementsPanel() {}
};
