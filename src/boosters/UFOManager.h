#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"

class CloseUFO;

// Every two minutes of play a UFO may cross the main screen: a cash UFO (twice five minutes
// of income for a video or 2 dia), a dia UFO (2 dia for a video) or a direct UFO that pays a
// minute of income with a shower of coins.
class UFOManager : public platform::Behaviour {
 public:
  static inline UFOManager* instance = nullptr;
  static constexpr float kAttemptSeconds = 120;
  static constexpr int kDiaPrice = 2;
  static constexpr int kDiaReward = 2;
  static constexpr float kCoinAnimSeconds = 1.0f;
  static constexpr float kCloseAnimSeconds = 0.3f;

  ~UFOManager() override;
  void Awake() override;
  void Update(float dt) override;

  void ShowUFO();
  void ShowUFOPanel();
  void GetMoney();
  void AnimOver();
  void CloseUFO(int index);
  void ADOverGetMoney();
  void ADOverGetDia();
  void UseDia();
  // The panel's close button: the offer is let go.
  void ClosePanel();
  // The coin animation's state for the screen's shape.
  static const char* CoinAnimState(int screenWidth, int screenHeight);

  float showTime = 0;
  int32_t UFOType = 0;
  platform::BigInteger canGetMoney;
  platform::BigInteger firstMoney;

  // Interface references, wired by the scene.
  platform::Node* UFO = nullptr;   // cash
  platform::Node* UFO1 = nullptr;  // dia
  platform::Node* UFO2 = nullptr;  // direct
  std::array<platform::Node*, 3> ufoAnim{};
  platform::Node* UFOPanel = nullptr;
  platform::Node* moneyNumText = nullptr;
  std::vector<platform::Node*> getMoneyButton;
  platform::Node* diaNumText = nullptr;
  std::vector<platform::Node*> getDiaButton;
  std::array<::CloseUFO*, 3> closeUFO{};  // the three UFOs' lifetime timers

 private:
  bool PanelShown(int kind) const;
  void CountTap();

  int panelType_ = 0;  // the kind whose offer the open panel shows
};

// Keeps one UFO on screen for eight seconds at most while it is not tapped, and flies it
// across the screen meanwhile.
class CloseUFO : public platform::Behaviour {
 public:
  static constexpr float kLifetime = 8;

  explicit CloseUFO(platform::Node* flying) : ufo(flying) {}
  void Update(float dt) override;
  // The UFO shows: a fresh flight from the left edge.
  void Appear();
  // A tapped UFO stays until its own animation ends, and answers no second tap.
  void Tapped();

  platform::Node* ufo = nullptr;
  float lastTime = 0;
  float startX = -640;
  float endX = 640;
  float baseY = 0;

 private:
  bool tapped_ = false;
};
