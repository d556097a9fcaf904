#pragma once
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/LocalDateTime.h"
#include "platform/Node.h"
#include "platform/Widgets.h"

// The prize wheel: six sectors, a spin for 5 dia at any time or one by video every ten hours.
// The drawn prize is stored when the spin starts, so a game closed mid-spin still pays it.
class TurnTableManager : public platform::Behaviour {
 public:
  static inline TurnTableManager* instance = nullptr;
  static constexpr int kSpinDia = 5;
  static constexpr int kSectorCount = 6;
  static constexpr float kSpinSeconds = 3.6f;

  ~TurnTableManager() override;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  void ShowTurnTable();
  void DiaButtonClick();
  // The video spin's button: asks for a video unless a spin is under way.
  void VideoButtonClick();
  void ADOver();
  void PlayTurnTable();
  void GetTurnTableGift();
  // The end of a spin state: the result panel shows the prize.
  void SpinEnded();

  // Sector of a draw a from 1 to 10.
  static int SectorOf(int a);
  // "TurnTableAnim" followed by the sector number.
  static std::string SpinState(int sector);

  int turnTableIndex = 0;
  bool turnTableAnimOn = false;

  // Interface references, wired by the scene.
  platform::Node* turnTableAnim = nullptr;
  platform::Node* panel = nullptr;
  platform::Node* giftIma = nullptr;
  platform::Node* giftNum = nullptr;
  platform::Node* particle = nullptr;
  platform::Image dia, gold, moneyBox, timeMoney;
  platform::Node* lastTime = nullptr;
  platform::Node* ADTurnBtn = nullptr;

 private:
  void PayPrize(int sector);
  void ShowPrize(int sector);
  // The countdown while the free spin cools down; once it is ready the cover goes.
  void RefreshCountdown();

  platform::LocalDateTime videoSpinAt_{};  // cached when the screen opens or a video spin starts
  int64_t shownSeconds_ = -1;
  std::string nextFreeLabel_;
};
