#pragma once
#include "platform/Behaviour.h"

// The leave and return hooks: records when the game was left and every production
// countdown, and settles the absence on return.
class GameManager : public platform::Behaviour {
 public:
  static inline GameManager* instance = nullptr;
  // How often the moment up to which play is settled moves on while the game runs.
  static constexpr float kPlayedUntilStep = 1.0f;

  ~GameManager() override;
  void Awake() override;
  void Update(float dt) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  bool isFocus = false;

 private:
  void RecordLeave();
  float sincePlayedUntil_ = 0;
};
