/*
 * Draws the task screen of the current theme from the saved state: one main task, one daily task
 * or the wait for the next chain, and both boxes. ShowTaskPanel draws it all; afterwards Update
 * keeps only the countdowns moving, from end moments remembered at drawing time. The pictures and
 * labels drawn here are more than display: when a task is collected, the reward code reads them
 * back to decide what to pay, and cash comes from the sums stored beside them. So a task must be
 * drawn before it is collected, and redrawn only after it is paid.
 */
#include "boosters/TaskManager.h"

#include <algorithm>
#include <climits>

#include "economy/BusinessManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "progression/TipsManager.h"
#include "shell/LanguageManager.h"
#include "shell/UIManager.h"

namespace {

constexpr const char* kMainTaskPath = "Scripts/Data/MainTask";
// The text of a generated main task; "{0}" stands for the level asked of every business.
constexpr const char* kGeneratedTaskKey = "所有产业达到{0}级";
constexpr std::string_view kLevelSlot = "{0}";

// The theme's second, fifth and tenth business, unlocked by main tasks 0, 1 and 2.
constexpr int kUnlockTaskBusiness[3] = {1, 4, 9};
// Levels gained that main tasks 3 to 6 ask for.
constexpr int kLevelsGainedTarget[4] = {50, 100, 200, 300};
// Title pictures of the daily kinds: UFO taps, double profit, rocket.
constexpr int kDailyTitle[3] = {6, 0, 4};
// Shared by every main task from number 3 on, in both themes; the unlock tasks have pictures of
// their own.
constexpr int kLevelTitle = 7;
// Indexed by the position in the chain, not by kind.
constexpr int kDailyTargets[3] = {1, 3, 5};
// Kinds index the counters, the title pictures and the requirement keys alike, so all of them must
// keep the same order.
constexpr int kUfoKind = 0;
constexpr int kDoubleProfitKind = 1;
constexpr int kUfoBusiness = 6;  // the UFOs' own condition

// These values index rewardImageSprite. RewardByImage relies on the same order to turn a picture
// back into a payment, so reordering one side alone would pay the wrong goods.
enum Picture { kGold = 0, kDia = 1, kKey = 2, kCash = 3 };

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// Without a BusinessManager the sum is a default BigInteger, so a task can still be drawn.
platform::BigInteger Income(float seconds) {
  return BusinessManager::instance ? BusinessManager::instance->TimeTravel(seconds) : platform::BigInteger();
}

// The label of a cash reward, in the player's language.
std::string Hours(const char* key) { return LanguageManager::Instance().GetValue(key); }

bool TaskScreenShown() { return UIManager::instance && UIManager::instance->nowUIType == UIType::task; }

}  // namespace

// The pointer is cleared only while it still names this object, so destroying an older manager
// does not unregister a newer one.
TaskManager::~TaskManager() {
  if (instance == this) instance = nullptr;
}

// The Chinese strings are language keys, looked up each time a task is drawn. Within each list the
// order is the kind: UFO, double profit, rocket.
void TaskManager::Awake() {
  instance = this;
  dailyTask1Requirement = {"点击一次UFO", "激活一次双倍收益", "激活一次加速生产"};
  dailyTask2Requirement = {"点击三次UFO", "激活三次双倍收益", "激活三次加速生产"};
  dailyTask3Requirement = {"点击五次UFO", "激活五次双倍收益", "激活五次加速生产"};
  mainBoxUnlock = false;
  timeBoxUnlock = false;
  mainTaskRequirement = ParseMainTasks(kMainTaskPath, platform::Engine::Get().resources.Require(kMainTaskPath));
  boxReward = {};
  taskFreshTime = {};
  // Speed 0 holds the overlay's animation still until PlayOn starts it.
  if (reward && reward->animator()) reward->animator()->SetSpeed(0);
}

std::vector<std::string> TaskManager::ParseMainTasks(std::string_view path, std::string_view text) {
  std::vector<std::string> lines;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a further line feed, the rest of the text is the last line and the loop ends after
    // it.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.empty()) {
      // Only the line feed that ends the file may leave nothing behind it.
      if (text.empty()) break;
      platform::ThrowResourceError(path, lineNumber, "empty main-task line");
    }
    lines.emplace_back(line);
  }
  // Reached with no lines by an empty text, which never enters the loop, or by a single blank
  // line, which breaks out of it.
  if (lines.empty()) platform::ThrowResourceError(path, 1, "no main tasks");
  return lines;
}

int TaskManager::MainTaskLevel(int m) { return SaveData::MainTaskLevel(m); }

std::string TaskManager::MainTaskText(int m) const {
  const LanguageManager& language = LanguageManager::Instance();
  if (m >= 0 && static_cast<std::size_t>(m) < mainTaskRequirement.size())
    return language.GetValue(mainTaskRequirement[static_cast<std::size_t>(m)]);
  // Past the last line the sequence goes on with level goals, 100 levels higher each.
  std::string text = language.GetValue(kGeneratedTaskKey);
  // Only the first slot is filled; a translation without one is shown as it is.
  const std::size_t at = text.find(kLevelSlot);
  if (at != std::string::npos) text.replace(at, kLevelSlot.size(), std::to_string(MainTaskLevel(m)));
  return text;
}

// Theme t owns the businesses 10t to 10t+9, so theme 1 counts 10 to 19.
int TaskManager::CheckBusinessLevel(int orderLevel) {
  const int first = 10 * SaveData::GetNowType();
  int count = 0;
  for (int b = first; b < first + 10; ++b)
    if (SaveData::GetBusinessLevel(b) >= orderLevel) ++count;
  return count;
}

// The frame time is not needed: both countdowns are measured against fixed end moments, so time
// spent on another screen is accounted for at the next refresh. Once the time box is unlocked, its
// countdown is no longer polled.
void TaskManager::Update(float) {
  if (!TaskScreenShown()) return;
  if (dailyWaiting_) RefreshDailyCountdown();
  if (!timeBoxUnlock) RefreshTimeBoxCountdown();
}

void TaskManager::ShowTaskPanel() {
  ShowMainTask();
  ShowMainBox();
  ShowTimeBox();
  ShowDailyTask();
  if (TipsManager::instance) TipsManager::instance->CloseTaskTable(SaveData::GetNowType());
}

// Tasks 0 to 2 ask for a certain business to be open, 3 to 6 for levels gained, and from 7 on for
// all ten businesses at a level. Each case reduces to a value where 1 or more means done.
void TaskManager::ShowMainTask() {
  const int t = SaveData::GetNowType();
  const int m = std::max(SaveData::GetMainTaskNow(t), 0);
  platform::SetText(mainTaskRequirementText, MainTaskText(m));

  float value = 0;
  std::string progress;
  int title = kLevelTitle;
  if (m < 3) {
    // Counted in businesses open out of those the task asks for: "3/5", not "0/1".
    const int needed = kUnlockTaskBusiness[m] + 1;
    int open = 0;
    for (int b = 10 * t; b < 10 * t + needed; ++b) open += SaveData::GetBusinessLevel(b) > 0 ? 1 : 0;
    // Only the target business decides. Task 1 with the first three businesses open shows "3/5";
    // once the fifth is open it is done, even if an earlier one is still closed.
    const bool done = SaveData::GetBusinessLevel(10 * t + kUnlockTaskBusiness[m]) > 0;
    value = done ? 1.f : static_cast<float>(open) / static_cast<float>(needed);
    progress = std::to_string(done ? needed : open) + "/" + std::to_string(needed);
    // Gives pictures 1 to 3 for theme 0 and 8 to 10 for theme 1, leaving 7 to the level tasks.
    title = 7 * t + m + 1;
  } else if (m <= 6) {
    const int target = kLevelsGainedTarget[m - 3];
    // The counter returns to 0 whenever a main task is collected, so it holds the levels gained
    // since then: 50 during task 5 is 50/200, a quarter of the bar.
    const int gained = std::max(SaveData::GetUpgradeTimes(t), 0);
    value = static_cast<float>(gained) / static_cast<float>(target);
    progress = std::to_string(gained) + "/" + std::to_string(target);
  } else {
    const int c = CheckBusinessLevel(MainTaskLevel(m));
    value = static_cast<float>(c) / 10;
    progress = std::to_string(c) + "/10";
  }
  if (mainTaskTitleImage && mainTaskTitleImage->image() && static_cast<std::size_t>(title) < taskTitleSprite.size())
    *mainTaskTitleImage->image() = taskTitleSprite[static_cast<std::size_t>(title)];

  // Every fifth task from the fifth on pays more; the first three never do.
  const bool big = m >= 3 && m % 5 == 4;
  // These labels are also the amounts: "x10" is later parsed into 10 keys. Tasks 4, 9 and 14 are
  // among those that pay more.
  SetReward(mainRewardImage[0], mainRewardText[0], kKey, big ? "x10" : "x5");
  SetReward(mainRewardImage[1], mainRewardText[1], big ? kDia : kGold, big ? "x2" : "x1");
  SetReward(mainRewardImage[2], mainRewardText[2], kCash, Hours(big ? "x2小时" : "x1小时").c_str());
  // The cash is priced at each drawing, and the sum from the latest one is what gets paid.
  mainTaskRewardMoney = Income(big ? 7200.f : 3600.f);

  SetSlider(mainTaskProgress, value);
  platform::SetText(mainTaskProgressText, progress);
  const bool done = value >= 1;
  platform::SetActive(mainTaskProgress, !done);
  platform::SetActive(mainTaskRequirementText, !done);
  platform::SetActive(mainTaskButton, done);
}

// State 1 means the chain is finished and waiting for its refresh moment; otherwise the task at
// the saved chain position is drawn.
void TaskManager::ShowDailyTask() {
  const int t = SaveData::GetNowType();
  theme_ = t;
  dailyRefreshAt_ = SaveData::GetDailyTaskOverTime(t);
  taskFreshTime[static_cast<std::size_t>(t & 1)] = DateTimeScript::SecondsUntil(dailyRefreshAt_);
  if (SaveData::GetDailyTaskState(t) == 1) {
    if (taskFreshTime[static_cast<std::size_t>(t & 1)] > 0) {
      platform::SetActive(dailyTask[0], false);
      platform::SetActive(dailyTask[1], true);
      dailyWaiting_ = true;
      // No countdown equals -1, so the first refresh is sure to write the label.
      dailyShown_ = -1;
      RefreshDailyCountdown();
      return;
    }
    // The wait is over: the new chain starts at its first task.
    SaveData::SaveDailyTaskState(0, t);
  }
  dailyWaiting_ = false;
  platform::SetActive(dailyTask[0], true);
  platform::SetActive(dailyTask[1], false);

  // Position and kind index three-element arrays below, so saved values outside 0 to 2 are pulled
  // into range.
  const int p = Clamp(SaveData::GetDailyTaskNow(t), 0, 2);
  int k = Clamp(SaveData::GetDailyTaskTypeNow(t), 0, 2);
  // UFOs fly only once the modern city's seventh business is open: until then the UFO task
  // gives way to double profit, which the player can start.
  if (k == kUfoKind && SaveData::GetBusinessLevel(kUfoBusiness) == 0) {
    // Saved, so the task stays double profit even if that business opens before it is done.
    k = kDoubleProfitKind;
    SaveData::SaveDailyTaskTypeNow(k, t);
  }
  const int counters[3] = {SaveData::GetDailyTaskType1Num(t), SaveData::GetDailyTaskType2Num(t),
                           SaveData::GetDailyTaskType3Num(t)};
  const int n = std::max(counters[k], 0);
  const auto kind = static_cast<std::size_t>(k);
  float value = 0;
  std::string progress;
  if (p == 0) {
    value = static_cast<float>(n);
    // A fixed text is enough: from the first count on the task is done and the progress group is
    // hidden.
    progress = "0/1";
    platform::SetText(dailyTaskRequirementText, LanguageManager::Instance().GetValue(dailyTask1Requirement[kind]));
    SetReward(dailyRewardImage[0], dailyRewardText[0], kKey, "x2");
    SetReward(dailyRewardImage[1], dailyRewardText[1], kCash, Hours("x1小时").c_str());
    dailyTaskRewardMoney = Income(3600.f);
  } else {
    // At position 1, two counts show as "2/3".
    value = static_cast<float>(n) / static_cast<float>(kDailyTargets[p]);
    progress = std::to_string(n) + "/" + std::to_string(kDailyTargets[p]);
    const std::string& key = p == 1 ? dailyTask2Requirement[kind] : dailyTask3Requirement[kind];
    platform::SetText(dailyTaskRequirementText, LanguageManager::Instance().GetValue(key));
    SetReward(dailyRewardImage[0], dailyRewardText[0], kKey, "x5");
    // These positions pay no cash, so dailyTaskRewardMoney is left untouched.
    SetReward(dailyRewardImage[1], dailyRewardText[1], p == 1 ? kGold : kDia, p == 1 ? "x1" : "x2");
  }
  const auto title = static_cast<std::size_t>(kDailyTitle[k]);
  if (dailyTaskTitleImage && dailyTaskTitleImage->image() && title < taskTitleSprite.size())
    *dailyTaskTitleImage->image() = taskTitleSprite[title];
  SetSlider(dailyTaskProgress, value);
  platform::SetText(dailyTaskProgressText, progress);
  const bool done = value >= 1;
  platform::SetActive(dailyTaskButton, done);
  platform::SetActive(dailyTaskProgress, !done);
  platform::SetActive(dailyTaskRequirementText, !done);
}

// Calls ShowDailyTask at zero, which in turn calls this only while time is left, so the two do not
// loop.
void TaskManager::RefreshDailyCountdown() {
  const double left = DateTimeScript::SecondsUntil(dailyRefreshAt_);
  taskFreshTime[static_cast<std::size_t>(theme_ & 1)] = left;
  if (left <= 0) {
    // The chain refreshes in this very frame.
    ShowDailyTask();
    return;
  }
  const auto seconds = static_cast<int64_t>(left);
  // The label is rewritten only when the whole second changes, not every frame.
  if (seconds == dailyShown_) return;
  dailyShown_ = seconds;
  platform::SetText(dailyTaskTime, DateTimeScript::ShowTime(seconds));
}

void TaskManager::SetReward(platform::Node* image, platform::Node* text, int picture, const char* label) {
  if (image && image->image()) *image->image() = rewardImageSprite[static_cast<std::size_t>(picture)];
  platform::SetText(text, label);
}

void TaskManager::SetSlider(platform::Node* progress, float value) {
  if (progress && progress->slider()) progress->slider()->SetValue(value);
}

void TaskManager::PlayOn(platform::Node* node, const char* state, float speed) {
  if (!node || !node->animator()) return;
  // The speed is set on every start because a stopped animator was left at 0.
  node->animator()->Play(state);
  node->animator()->SetSpeed(speed);
}
