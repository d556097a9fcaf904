#pragma once
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"

// Earnings of the time away: settles an absence or a theme switch and runs the offline panel.
class OffLineManager : public platform::Behaviour {
 public:
  static inline OffLineManager* instance = nullptr;
  static constexpr int kDoubleForDiaPrice = 10;

  ~OffLineManager() override;
  void Awake() override;

  platform::BigInteger StartGameGather(int nowType, float& allSeconds);
  platform::BigInteger SwitchThemeGather(int nowType, float& allSeconds);
  void ShowStartGameGatherUI();
  void ShowSwitchThemeGatherUI();
  void GetGatherMoney(int multiple);
  void PayDia();
  void ClosePanel();
  void TakeOffParticle();
  void TakeOnParticle();
  // The money-collected animation has ended: hide it and hand over to the sign-in gift.
  void GetMoneyAnimEnd();

  platform::Node* offLineUI = nullptr;
  platform::Node* offLineTimeText = nullptr;
  platform::Node* offLineMoneyText = nullptr;
  platform::BigInteger gatherMoney;
  std::vector<platform::Node*> particle;
  std::vector<platform::Node*> imageOnParticle;
  platform::Node* business7 = nullptr;
  platform::Node* business8 = nullptr;
  platform::Node* getMoney = nullptr;

 private:
  void ShowPanel(float allSeconds);
};
