#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Businesses: catalogue, production, level-ups and milestones.
// Not placed in the scene yet: instance stays null and callers skip it.
class BusinessManager : public platform::Behaviour {
 public:
  static inline BusinessManager* instance = nullptr;
  std::array<int, 20> productAnimIndexNow{};
  std::array<int, 20> conveyorAnimIndexNow{};
  std::vector<std::vector<int32_t>> achievementLevel;
  std::vector<std::vector<int32_t>> achievementLevelMultiple;
  std::vector<platform::Node*> achievementAnim;
  void MoneyChange(int /*theme*/) {}
  void FreshBusinessProfit(int /*b*/) {}
  // Counts the task hints shown, so writers that complete a task can be checked.
  int taskTipsShown = 0;
  void ShowTaskTips() { ++taskTipsShown; }
};
