#pragma once
#include <array>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Now and then asks the player for a rating: at most three times, eight hours apart, never
// again after four or five stars.
class RateManager : public platform::Behaviour {
 public:
  static inline RateManager* instance = nullptr;
  static constexpr int kPromptHours = 8;
  static constexpr int kLastRequest = 4;  // the counter after three shown prompts

  ~RateManager() override;
  void Awake() override;

  void PopRatePanel();
  void ShowRatePanel();
  void Change(float value);
  void One();
  void Two();
  void Three();
  void Four();
  void Five();
  // The panel's two close controls.
  void CloseRatePanel();

  platform::Node* slider = nullptr;
  // Entry k shown means star k + 1 is unlit.
  std::array<platform::Node*, 5> grayStar{};
  platform::Node* close = nullptr;
  platform::Node* close1 = nullptr;
  platform::Node* ratePanel = nullptr;
  float timer = 0;

 private:
  void LightStars(int lit);
  void ShowCloseButtons();
  void HideCloseButtons();
};
