#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/VexEvent.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "shell/UIType.h"

// Rewarded-video dispatch: a feature's video control records its request tag
// ("name,index"), then asks for a video; the completion pays the feature the tag names,
// once. A request is bound to the offer it was asked from, the panel showing it then: the
// completion pays only while that same showing of the panel stands, so an offer taken, closed
// or replaced meanwhile (or none at all) gets nothing from a late video.
class VexManager : public platform::Behaviour {
 public:
  static inline VexManager* instance = nullptr;
  static constexpr int kVideoDia = 5;
  // The limits of rewarded videos: each reward waits this long after its last video, and no
  // more than this many videos pay in a day, all rewards together.
  static constexpr double kVideoCooldownSeconds = 5 * 60;
  static constexpr double kDiaVideoCooldownSeconds = 15 * 60;
  static constexpr int kVideosPerDay = 30;

  // What a completion paid; none when no request was pending.
  enum class Reward {
    none,
    takeGift,
    turntable,
    halfPrice,
    timeMoney,
    rocket,
    doubleProfit,
    angel,
    offline,
    ufoMoney,
    ufoDia,
    dia
  };

  ~VexManager() override;
  void Awake() override;

  void ChooseADType(const std::string& UITypeAndIndex);
  void ShowAD();
  void LoadAD();
  void ShowChapingAD();
  void Score();
  void Contact();
  // Whether a video for the reward would be shown now under the limits (always, without them).
  bool VideoAllowed(Reward reward) const;
  // Subscribed to VexListener::VideoAdsCompletedEvent; the code is not examined.
  void ADOver(int code);

  // The dia animation's state for the screen shown and the screen's shape in pixels.
  static std::string_view DiaAnimState(UIType shown, int screenWidth, int screenHeight);

  bool takeGift = false;
  bool turntable = false;
  std::array<bool, 2> timeTools{};
  bool rocket = false;
  bool doubleProfit = false;
  bool angelConfirm = false;
  bool offline = false;
  std::array<bool, 2> UFO{};
  bool ADDia = false;
  platform::Node* getDiaPanel = nullptr;
  platform::Node* getDiaAnim = nullptr;

  // Whether the limits hold (see GameOptions::videoLimits).
  bool limits = false;
  // The reward of the last completion, and how many completions paid something.
  Reward lastPaid = Reward::none;
  int paidCount = 0;

 private:
  void ClearFlags();
  Reward Pending() const;
  // The panel that makes the offer a reward pays; nullptr when it is not in the scene.
  platform::Node* OfferOf(Reward reward) const;
  void BindOffer();
  bool OfferStands() const;
  void Pay(Reward reward);
  void PayDia();
  // Notes a paid video against the limits.
  void NoteWatched(Reward reward);

  VexEvent<int32_t>::Token completion_ = 0;
  // The offer of the pending request and the showing of its panel it was asked in.
  platform::Node* offer_ = nullptr;
  uint32_t offerShown_ = 0;
};
