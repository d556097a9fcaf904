#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "platform/PreferenceStore.h"

// What the player is told about the save: a banner while progress is not being saved, with the
// reason, retried in the background until a save goes through; and, once at start, where a
// damaged save was kept and whether its last good copy took its place.
class SaveNotice : public platform::Behaviour {
 public:
  static inline SaveNotice* instance = nullptr;
  static constexpr float kRetrySeconds = 5;

  ~SaveNotice() override;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // The damaged-save message has been read.
  void CloseDamagedPanel();
  // The language key of the banner's text for a problem.
  static const char* BannerKey(platform::SaveProblem problem);

  platform::Node* banner = nullptr;
  platform::Node* bannerText = nullptr;
  platform::Node* damagedPanel = nullptr;
  platform::Node* damagedText = nullptr;
  // Set from the host's findings before the game starts; empty when the save was sound.
  std::string damagedKeptAs;
  bool restoredFromBackup = false;

 private:
  void ShowProblem(platform::SaveProblem problem);

  platform::SaveProblem shown_ = platform::SaveProblem::none;
  float sinceRetry_ = 0;
};
