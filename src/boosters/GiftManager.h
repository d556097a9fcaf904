#pragma once
#include <array>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/LocalDateTime.h"
#include "platform/Node.h"
#include "platform/Widgets.h"

// The seven-day sign-in calendar: one gift a day after a video, the next due 24 hours after
// a take, the seventh repeating from then on. The screen opens by itself after the start of
// a game once for each new gift.
class GiftManager : public platform::Behaviour {
 public:
  static inline GiftManager* instance = nullptr;
  static constexpr int kDays = 7;
  static constexpr float kTakeAnimSeconds = 0.35f;

  ~GiftManager() override;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnApplicationPause(bool paused) override;

  void PopGiftPanel();
  void ShowGiftPanel();
  void PlayTakeGiftAnim(int day);
  void ADOverTake();
  // The take panel's video button.
  void TakeButtonClick();
  void CloseTakePanel();
  // True when the next gift may be taken now.
  static bool GiftDue();

  bool startGame = false;
  std::array<platform::Node*, kDays> cantTake{};
  std::array<platform::Node*, kDays> finish{};
  std::array<platform::Node*, kDays> giftAnim{};
  platform::Node* TakeSignInPanel = nullptr;
  platform::Node* gift1 = nullptr;
  platform::Node* giftNum1 = nullptr;
  platform::Node* gift2 = nullptr;
  platform::Node* giftNum2 = nullptr;
  platform::Image gold, moneyBox, dia, oneday;
  int32_t nowDay = 0;
  // The red dot on the gift entry of the main screen, lit while a gift waits.
  platform::Node* tipsGift = nullptr;

 private:
  void RefreshHint();

  platform::LocalDateTime dueAt_{};  // cached for the hint's occasional look
  float sinceHintCheck_ = 0;
};
