#pragma once
#include <array>
#include <string>

#include "economy/BusinessManager.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// The career panel of the current map: cash now, all cash ever gained, angel exchanges and a
// rating of up to ten stars, one per career-cash threshold passed.
class CareerManager : public platform::Behaviour {
 public:
  static inline CareerManager* instance = nullptr;
  static constexpr int kStars = 10;

  ~CareerManager() override;
  void Awake() override;

  void ShowCareerPanel();
  int CalculateStar();

  platform::Node* money = nullptr;
  platform::Node* moneyCareer = nullptr;
  platform::Node* resetTimes = nullptr;
  platform::Node* star = nullptr;
  platform::Node* labelIma = nullptr;
  std::array<SpriteLook, 2> themeSprite{};
  std::array<std::string, kStars> starNeedMoneyTheme1{};
  std::array<std::string, kStars> starNeedMoneyTheme2{};
};
