#pragma once
#include <array>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"

// Time tools (instant income and half price), money boxes, the rocket and double profit of
// the current theme. The boosts themselves act in the production code, which follows the
// end moments stored here.
class ToolManager : public platform::Behaviour {
 public:
  static inline ToolManager* instance = nullptr;

  // Dia prices of the 1-day, 7-day and 14-day tools, the money-box pack and one boost hour.
  static constexpr std::array<int, 3> kToolPrices{48, 298, 498};
  static constexpr int kMoneyBoxPackPrice = 60;
  static constexpr int kMoneyBoxPackSize = 10;
  static constexpr int kBoostHourPrice = 5;

  ~ToolManager() override;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // The time-tools screen: prices computed now and paid as shown until it opens again.
  void ShowToolManager();
  // 0 = 1 day, 1 = 7 days, 2 = 14 days for dia; other indices do nothing.
  void BuyTool(int index);
  // Rewards of the video dispatch.
  void ADOverMoney();
  void ADOverhalfPrice();
  void ADOverRocket();
  void ADOverDouble();

  void MoneyBoxButtonClick();
  void BuyMoneyBox();
  // Hides the money-box offer and lets the decorations behind it run again.
  void CloseMoneyBoxPanel();

  void ShowRocketPanel();
  void ShowDoublePanel();
  void BuyRocket();
  void BuyDouble();

  platform::BigInteger money30Min, money1Day, money7Day, money14Day;
  double halfTime = 0;

  // Interface references, wired by the scene.
  platform::Node* diaNum = nullptr;
  platform::Node* money30MinText = nullptr;
  platform::Node* money1DayText = nullptr;
  platform::Node* money7DayText = nullptr;
  platform::Node* money14DayText = nullptr;
  platform::Node* lastTimeBtn = nullptr;
  // The main screen's badge while half price runs on the map shown, with its countdown.
  platform::Node* halfPriceBadge = nullptr;
  platform::Node* halfPriceBadgeText = nullptr;
  platform::Node* lastTime = nullptr;
  std::array<platform::Node*, 4> toolPanelParticle{};
  platform::Node* moneyBoxParticle = nullptr;
  platform::Node* moneyBoxPanel = nullptr;
  platform::Node* rocketPanel = nullptr;
  platform::Node* rocketSlider = nullptr;
  platform::Node* rocketTimeText = nullptr;
  platform::Node* doublePanel = nullptr;
  platform::Node* doubleSlider = nullptr;
  platform::Node* doubleTimeText = nullptr;

 private:
  // Seconds an hour bought now leaves on a boost with r seconds left: an hour more below
  // 23 hours, the 24-hour cap from there on, one hour when none runs.
  static int64_t BoostSecondsAfterHour(double r);
  void RefreshBoostPanel(platform::Node* label, platform::Node* slider, const platform::Node* mainLabel,
                         double seconds);
  void RefreshRocketPanel();
  void RefreshDoublePanel();
  // Level-up buttons follow the half price as the production code sees it, whenever it
  // starts or ends (also across a pause) and for whichever purchase set the latest end.
  void FollowHalfPrice();
  void RefreshHalfPriceLabel();

  std::array<bool, 2> halfPriceShown_{};
  int toolsTheme_ = 0;       // the theme the time-tools screen was opened in
  int panelTheme_ = 0;       // the theme the rocket or double-profit panel was opened in
  int64_t halfShown_ = -1;   // whole seconds last written to the half-price countdown
  int64_t badgeShown_ = -1;  // the same for the main screen's badge
  void RefreshHalfPriceBadge();
};
