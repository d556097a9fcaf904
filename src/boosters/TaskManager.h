#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"
#include "platform/Node.h"
#include "platform/TextResources.h"
#include "platform/Widgets.h"

// The task screen of each map: one main task of an endless sequence, a daily chain of three
// that refreshes ten hours after it is finished, the key box that opens at 30 keys and the
// time box that opens every ten hours. Rewards are shown one by one and paid after the last.
class TaskManager : public platform::Behaviour {
 public:
  static inline TaskManager* instance = nullptr;
  static constexpr int kMainBoxKeys = 30;
  static constexpr int kRefreshHours = 10;
  static constexpr float kRewardAnimSeconds = 0.35f;
  static constexpr float kBoxAnimSeconds = 0.45f;

  ~TaskManager() override;
  void Awake() override;
  void Update(float dt) override;

  // Screen refreshes.
  void ShowTaskPanel();
  void ShowMainTask();
  void ShowDailyTask();
  void ShowMainBox();
  void ShowTimeBox();
  // How many of the current theme's ten businesses stand at orderLevel or above.
  int CheckBusinessLevel(int orderLevel);

  // Reward overlay.
  void PlayGetMainRewardAnim();
  void PlayGetDailyRewardAnim();
  void GetOtherReward();
  void GetMainReward();
  void GetDailyReward();
  void GetRewardByImage(const std::string& picture, const std::string& text, int mainOrDaily);

  // Boxes.
  void PlayGetMainBoxRewardAnim();
  void PlayGetTimeBoxRewardAnim();
  void GetBoxRewardNum();
  void GetBoxReward();
  void GetMainBoxReward();
  void GetTimeBoxReward();

  // The requirement text of main task m: its line of the resource, or past the last line the
  // generated level goal that continues the sequence.
  std::string MainTaskText(int m) const;
  // The level every business of the map must reach for main task m (m ≥ 7).
  static int MainTaskLevel(int m);
  // Splits the main-task resource into its requirement keys; an empty line stops start-up.
  static std::vector<std::string> ParseMainTasks(std::string_view path, std::string_view text);

  // ---- Main task ----
  platform::Node* mainTaskTitleImage = nullptr;
  std::array<platform::Node*, 3> mainRewardImage{};
  std::array<platform::Node*, 3> mainRewardText{};
  platform::Node* mainTaskRequirementText = nullptr;
  platform::Node* mainTaskProgress = nullptr;  // the progress group; carries the slider
  platform::Node* mainTaskProgressText = nullptr;
  platform::Node* mainTaskButton = nullptr;
  // ---- Daily task ----
  std::array<platform::Node*, 2> dailyTask{};  // 0 the task, 1 the waiting display
  platform::Node* dailyTaskTitleImage = nullptr;
  std::array<platform::Node*, 2> dailyRewardImage{};
  std::array<platform::Node*, 2> dailyRewardText{};
  platform::Node* dailyTaskRequirementText = nullptr;
  platform::Node* dailyTaskProgress = nullptr;
  platform::Node* dailyTaskProgressText = nullptr;
  platform::Node* dailyTaskButton = nullptr;
  platform::Node* dailyTaskTime = nullptr;
  // ---- Boxes ----
  platform::Node* mainBoxProgress = nullptr;
  platform::Node* mainBoxProgressText = nullptr;
  platform::Node* timeBoxText = nullptr;
  platform::Node* mainBoxAnim = nullptr;
  platform::Node* timeBoxAnim = nullptr;
  platform::Node* boxAnim = nullptr;
  std::array<platform::Node*, 3> boxRewardText{};  // dia, money boxes, gold
  // ---- Reward overlay ----
  platform::Node* reward = nullptr;
  platform::Node* rewardImage = nullptr;
  platform::Node* rewardText = nullptr;
  platform::Image rewardAnimGold, rewardAnimDia, rewardAnimKey, rewardAnimSkip;
  // ---- Pictures ----
  std::vector<platform::Image> taskTitleSprite;
  std::array<platform::Image, 4> rewardImageSprite;  // gold, dia, key, cash

  // ---- In memory ----
  std::array<std::string, 3> dailyTask1Requirement;  // chain position 0, by kind
  std::array<std::string, 3> dailyTask2Requirement;  // position 1
  std::array<std::string, 3> dailyTask3Requirement;  // position 2
  std::vector<std::string> mainTaskRequirement;
  platform::BigInteger mainTaskRewardMoney;
  platform::BigInteger dailyTaskRewardMoney;
  std::array<double, 2> taskFreshTime{};
  double boxTime = 0;
  std::array<int32_t, 3> boxReward{};
  bool mainBoxUnlock = false;
  bool timeBoxUnlock = false;
  bool mainOrDailyBox = false;
  bool mainOrDaily = false;
  int32_t rewardIndex = 0;

 private:
  // Opens the key box or the timed box when it may open; false otherwise.
  bool OpenBox(bool keyBox);
  void SetReward(platform::Node* image, platform::Node* text, int picture, const char* label);
  void ShowRewardSlot(int slot);
  void SetSlider(platform::Node* progress, float value);
  void PlayOn(platform::Node* node, const char* state, float speed);
  // The countdowns shown while the screen is open, from moments read when it was drawn.
  void RefreshDailyCountdown();
  void RefreshTimeBoxCountdown();

  int theme_ = 0;  // the map the screen was drawn for
  bool dailyWaiting_ = false;
  platform::LocalDateTime dailyRefreshAt_{};
  platform::LocalDateTime timeBoxAt_{};
  platform::DateArray nextTimeBox_{};  // stored with the time box's rewards, in one commit
  int64_t dailyShown_ = -1;
  int64_t boxShown_ = -1;
};
