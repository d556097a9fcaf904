#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"
#include "platform/Scheduler.h"

// The tutorial's steps, in the order a player meets them. The number is what the store keeps
// ("GuideStepSituation" + step) and the index into GuideManager's per-step arrays, so a step
// keeps its number for good.
namespace GuideStep {

inline constexpr int kWelcome = 0;         // first start; closed by its own button
inline constexpr int kProduce = 1;         // tap the first business until it can level up
inline constexpr int kLevelUp = 2;         // its level-up
inline constexpr int kProduceAgain = 3;    // tap it once more
inline constexpr int kMenu = 4;            // the menu button
inline constexpr int kManagers = 5;        // hire the city's first manager
inline constexpr int kUnlockBusiness = 6;  // unlock the second business
inline constexpr int kTasks = 7;
inline constexpr int kDoubleProfit = 8;
inline constexpr int kTimeSkip = 9;
inline constexpr int kTurnTable = 10;
inline constexpr int kRocket = 11;
inline constexpr int kGold = 12;
inline constexpr int kAngels = 13;
inline constexpr int kThemeMap = 14;
inline constexpr int kAngelReset = 15;  // the reset button on the angel screen
inline constexpr int kFirstReset = 16;  // after the first reset; closed by its own button
inline constexpr int kCount = 17;

// The steps whose entries wait behind lock covers until the step opens.
inline constexpr int kFirstLocked = kTasks;
inline constexpr int kLastLocked = kThemeMap;

}  // namespace GuideStep

// The tutorial: the steps of GuideStep, in order. A step darkens the screen, shows its text and lifts
// one real control above the dark layer; only that control (or its disappearing) ends it, and
// for a moment after it opens it takes no tap at all, so taps the player meant for what was
// there before are not spent on it. The buttons of later features wait behind lock covers
// until their step introduces them. Finished steps are stored and never shown again.
class GuideManager : public platform::Behaviour {
 public:
  static constexpr int kStepCount = GuideStep::kCount;
  // How long a step that just opened lets no tap through.
  static constexpr float kSettleSeconds = 0.4f;
  static inline GuideManager* instance = nullptr;

  ~GuideManager() override;
  void Awake() override;
  // Watches the shown step: a lifted control that its screen hid, or whose screen was left,
  // ends the step rather than leave the player under the dark layer. Lets taps through once
  // the step has settled, and opens the angel reset's step once the reset can be used.
  void Update(float dt) override;

  void ShowGuide(int step);
  // What the wallet tells: cash past `mapMoney` opens the map step once the angels step is
  // done; angels to claim open the angels step. Each waits for the main screen to be free.
  void CashChanged(const platform::BigInteger& cash, const platform::BigInteger& mapMoney);
  void ClaimableAngelsRose();
  void CloseGuide(int step);
  void LockMessage();
  // The same, saying what opens the entry that the tutorial step `step` introduces.
  void LockMessage(int step);
  void LockUnGuideBtn(int step);
  void UnlockGuidedBtn(int step);

  // Interface events.
  void Click();
  void Click5() { ClickStep(GuideStep::kManagers); }
  void Click6();
  void Click7() { ClickStep(GuideStep::kTasks); }
  void Click8() { ClickStep(GuideStep::kDoubleProfit); }
  void Click9() { ClickStep(GuideStep::kTimeSkip); }
  void Click10() { ClickStep(GuideStep::kTurnTable); }
  void Click11() { ClickStep(GuideStep::kRocket); }
  void Click12() { ClickStep(GuideStep::kGold); }
  void Click13() { ClickStep(GuideStep::kAngels); }
  void Click14() { ClickStep(GuideStep::kThemeMap); }
  void Click15() { ClickStep(GuideStep::kAngelReset); }
  void Guide2();
  void Guide3();
  void Guide6();
  void Guide8() { GuideFeature(GuideStep::kDoubleProfit); }
  void Guide9() { GuideFeature(GuideStep::kTimeSkip); }
  void Guide10() { GuideFeature(GuideStep::kTurnTable); }
  void Guide11() { GuideFeature(GuideStep::kRocket); }
  void Guide12() { GuideFeature(GuideStep::kGold); }
  void Guide15();

  // The step shown now, -1 for none.
  int ShownStep() const { return shown_; }
  bool PanelShown() const { return guidePanel && guidePanel->activeInHierarchy(); }
  // The canvas changed shape: a lifted control is placed again over its home.
  void RefreshLifted();

  platform::Node* guidePanel = nullptr;
  std::array<platform::Node*, kStepCount> guidePanelObj{};
  std::array<platform::Node*, kStepCount> guideObj{};
  // Where each lifted control lives; taken when it is lifted, so it goes back exactly there.
  std::array<platform::Node*, kStepCount> guideObjParent{};
  std::array<int, kStepCount> guideObjIndexInParent{};
  // Per step: shown over its control while that cannot be used (the reset's grey cover); a
  // step never opens on a control under it.
  std::array<platform::Node*, kStepCount> guideObjCover{};
  // Per step: a cover over the whole step, shown while it settles (kSettleSeconds).
  std::array<platform::Node*, kStepCount> settleCover{};
  platform::Node* mainPanel = nullptr;
  platform::Node* canvas = nullptr;
  platform::Node* businessScroll = nullptr;
  platform::Node* cantClickBtn = nullptr;
  platform::Node* taskLockPanel = nullptr;
  platform::Node* doubleLockPanel = nullptr;
  platform::Node* turntableLockPanel = nullptr;
  platform::Node* rocketLockPanel = nullptr;
  platform::Node* angelLockPanel = nullptr;
  platform::Node* mapLockPanel = nullptr;
  std::array<platform::Node*, 2> skipLockPanel{};
  std::array<platform::Node*, 2> goldLockPanel{};
  platform::Node* doubleBtnAnim = nullptr;
  platform::Node* rocketBtnAnim = nullptr;
  platform::Node* doubleBtnTime = nullptr;
  platform::Node* rocketBtnTime = nullptr;
  std::vector<platform::Node*> clockParticle;
  std::vector<platform::Node*> goldParticle;
  platform::Node* turnTableTips = nullptr;
  platform::Node* menuAnim = nullptr;
  // Lays a step's text and pointer out around its lifted control; set by the scene.
  std::function<void(int step)> arrange;

 private:
  struct Home {
    platform::Vec2 position;
    platform::Vec2 scale;
  };
  static bool Valid(int step) { return step >= 0 && step < kStepCount; }
  bool ContentShown(int step) const;
  bool ControlUsable(int step) const;
  void ClickStep(int step);
  void GuideFeature(int step);
  void Lift(int step);
  void PutBack(int step);
  void PanelToTop();
  void PanelBack();
  void StartWaiting();
  void StopWaiting();

  int shown_ = -1;
  float settling_ = 0;  // seconds until the shown step takes taps
  std::array<Home, kStepCount> home_{};
  std::array<bool, kStepCount> lifted_{};
  platform::Scheduler::RoutineId waiting_ = 0;
};
