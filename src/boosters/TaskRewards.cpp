// The reward overlay of collected tasks and the two reward boxes.
#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

#include "boosters/Rewards.h"
#include "boosters/TaskManager.h"
#include "economy/CalculationManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "shell/MusicManager.h"

namespace {

// Base contents of a box (dia, money boxes, gold); a draw of 6–8 adds one, 9–10 adds two.
constexpr int kBoxBase[3] = {2, 1, 2};

bool Shown(const platform::Node* n) { return n && n->activeSelf(); }

// Returns a reference, so the fallback must be static to outlive the call.
const std::string& SpriteOf(const platform::Node* n) {
  static const std::string none;
  return n && n->image() ? n->image()->sprite : none;
}

const std::string& TextOf(const platform::Node* n) {
  static const std::string none;
  return n && n->label() ? n->label()->text : none;
}

bool Has(const std::string& s, std::string_view word) { return s.find(word) != std::string::npos; }

// The amount after the label's first character ("x5" pays 5); 0 when there is none.
int LabelAmount(const std::string& text) {
  // Also keeps the start pointer below from passing the end of an empty text.
  if (text.size() < 2) return 0;
  int n = 0;
  const char* first = text.data() + 1;
  const char* last = text.data() + text.size();
  // Parsing stops at the first character that is not a digit, so "x10" gives 10; a number too
  // large for int counts as 0.
  if (std::from_chars(first, last, n).ec != std::errc()) return 0;
  return n;
}

// What a reward slot pays, read from its picture and label; nothing for a picture that is
// none of the four. Cash is the amount worked out when the task was shown; its label is not
// parsed.
std::optional<Reward> RewardByImage(const TaskManager& tasks, const std::string& picture, const std::string& text,
                                    int mainOrDailyTask) {
  // Compares sprite names in the order SetReward drew them from: gold, dia, key, cash.
  const auto& sprites = tasks.rewardImageSprite;
  if (picture == sprites[3].sprite)
    return Reward{RewardKind::cash, 0, mainOrDailyTask == 0 ? tasks.mainTaskRewardMoney : tasks.dailyTaskRewardMoney};
  if (picture == sprites[0].sprite) return Reward{RewardKind::gold, LabelAmount(text)};
  if (picture == sprites[1].sprite) return Reward{RewardKind::dia, LabelAmount(text)};
  if (picture == sprites[2].sprite) return Reward{RewardKind::key, LabelAmount(text)};
  return std::nullopt;
}

// The slots' rewards, in slot order, paid together.
template <std::size_t N>
void PaySlots(const TaskManager& tasks, const std::array<platform::Node*, N>& images,
              const std::array<platform::Node*, N>& texts, int mainOrDailyTask, int theme) {
  // Recognised rewards are packed to the front, so a slot that pays nothing leaves no gap and
  // first(count) cuts off the unused default entries.
  std::array<Reward, N> rewards{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < N; ++i)
    if (std::optional<Reward> r = RewardByImage(tasks, SpriteOf(images[i]), TextOf(texts[i]), mainOrDailyTask))
      rewards[count++] = std::move(*r);
  PayRewards(std::span<const Reward>(rewards).first(count), theme);
}

// A box's three contents (dia, money boxes, gold), then what opening it costs.
std::array<Reward, 4> BoxRewards(const std::array<int32_t, 3>& box, int keysSpent) {
  // The cost stays last so that a box that takes no keys can pay just the first three entries.
  return {{{RewardKind::dia, box[0]},
           {RewardKind::moneyBox, box[1]},
           {RewardKind::gold, box[2]},
           {RewardKind::key, -keysSpent}}};
}

}  // namespace

// Ignored while the overlay is up, because changing mainOrDaily halfway would mix the slots of one
// task with the payment of the other.
void TaskManager::PlayGetMainRewardAnim() {
  if (Shown(reward)) return;
  mainOrDaily = true;
  platform::SetActive(reward, true);
  // Slot 0 is shown right here, so the next one to show is 1.
  rewardIndex = 1;
  ShowRewardSlot(0);
}

void TaskManager::PlayGetDailyRewardAnim() {
  if (Shown(reward)) return;
  mainOrDaily = false;
  platform::SetActive(reward, true);
  rewardIndex = 1;
  ShowRewardSlot(0);
}

// Copies the slot's label to the overlay and picks the large picture by a word in the small
// picture's sprite name. Gold is the fallback, and when several words match, the last test wins.
void TaskManager::ShowRewardSlot(int slot) {
  const auto i = static_cast<std::size_t>(slot);
  const platform::Node* image = mainOrDaily ? mainRewardImage[i] : dailyRewardImage[i];
  const platform::Node* text = mainOrDaily ? mainRewardText[i] : dailyRewardText[i];
  const std::string& picture = SpriteOf(image);
  const platform::Image* big = &rewardAnimGold;
  if (Has(picture, "dmd")) big = &rewardAnimDia;
  if (Has(picture, "skip")) big = &rewardAnimSkip;
  if (Has(picture, "key")) big = &rewardAnimKey;
  if (rewardImage && rewardImage->image()) *rewardImage->image() = *big;
  platform::SetText(rewardText, TextOf(text));
  PlayOn(reward, "RewardAnim", 1);
}

// Each call moves the overlay one step. A main task has three slots: two calls show slots 1 and 2,
// and the third pays. A daily task has two, so the second call pays.
void TaskManager::GetOtherReward() {
  if (!Shown(reward)) return;
  const int last = mainOrDaily ? 2 : 1;
  if (rewardIndex <= last) {
    ShowRewardSlot(rewardIndex);
    ++rewardIndex;
    return;
  }
  // Every reward has been shown: all are paid now, at once.
  if (mainOrDaily) {
    // Payment must come before the redraw: ShowMainTask overwrites the very labels, pictures and
    // cash sum that the payment reads.
    GetMainReward();
    ShowMainTask();
  } else {
    GetDailyReward();
    ShowDailyTask();
  }
  // With the overlay hidden, a further call returns at the top and cannot pay again.
  platform::SetActive(reward, false);
}

// The group puts the payment and the step to the next task into one commit, so a reward is not
// stored without the progress that goes with it.
void TaskManager::GetMainReward() {
  const int t = SaveData::GetNowType();
  SaveData::FlushGroup group;
  PaySlots(*this, mainRewardImage, mainRewardText, 0, t);
  // The upper bound keeps m + 1 from overflowing, and a negative saved number counts as task 0.
  const int m = std::clamp(SaveData::GetMainTaskNow(t), 0, INT_MAX - 1);
  SaveData::SaveMainTaskNow(m + 1, t);
  // The levels-gained tasks start counting from zero after every collection.
  SaveData::SaveUpgradeTimes(0, t);
}

// Pays first, then moves the chain on, all in one commit. Positions 0 and 1 lead to the next one;
// position 2 starts the wait and puts the chain back to 0.
void TaskManager::GetDailyReward() {
  const int t = SaveData::GetNowType();
  SaveData::FlushGroup group;
  PaySlots(*this, dailyRewardImage, dailyRewardText, 1, t);
  const int p = std::clamp(SaveData::GetDailyTaskNow(t), 0, 2);
  // All three counters are cleared, not just the one of this task's kind, because boosts are
  // counted whichever task is active and the next kind could otherwise start partly done.
  SaveData::SaveDailyTaskType1Num(0, t);
  SaveData::SaveDailyTaskType2Num(0, t);
  SaveData::SaveDailyTaskType3Num(0, t);
  if (p == 2) {
    // The chain is finished; a new one comes ten hours after this collection.
    SaveData::SaveDailyTaskState(1, t);
    SaveData::SaveDailyTaskNow(0, t);
    SaveData::SaveDailyTaskOverTime(DateTimeScript::GetNewDateTime(0, 0, 0, kRefreshHours, 0, 0), t);
  } else {
    SaveData::SaveDailyTaskState(0, t);
    SaveData::SaveDailyTaskNow(p + 1, t);
  }
  // Draws one of the kinds 0 to 2; the upper bound is exclusive. A UFO task drawn too early is
  // replaced when ShowDailyTask draws it.
  SaveData::SaveDailyTaskTypeNow(platform::Engine::Get().random.Range(0, 3), t);
}

void TaskManager::GetRewardByImage(const std::string& picture, const std::string& text, int mainOrDailyTask) {
  if (const std::optional<Reward> r = RewardByImage(*this, picture, text, mainOrDailyTask))
    PayRewards(std::span<const Reward>(&*r, 1), SaveData::GetNowType());
}

// ---- Boxes ----

void TaskManager::ShowMainBox() {
  const int keys = std::max(SaveData::GetPlayerKey(SaveData::GetNowType()), 0);
  // 15 keys fill half the bar; 30 or more unlock the box.
  const float value = static_cast<float>(keys) / kMainBoxKeys;
  SetSlider(mainBoxProgress, value);
  platform::SetText(mainBoxProgressText, std::to_string(keys) + "/" + std::to_string(kMainBoxKeys));
  if (value >= 1) {
    mainBoxUnlock = true;
    PlayOn(mainBoxAnim, "MainBoxTipsAnim", 1);
  } else if (mainBoxUnlock) {
    // Runs only on the change from unlocked to locked, to stop the tile's animation once.
    mainBoxUnlock = false;
    if (mainBoxAnim && mainBoxAnim->animator()) mainBoxAnim->animator()->SetSpeed(0);
  }
}

void TaskManager::ShowTimeBox() {
  timeBoxAt_ = SaveData::GetTaskTimeBoxUnlockTime();
  // Forgets the last second shown, so the label is written even if the same number comes up again.
  boxShown_ = -1;
  RefreshTimeBoxCountdown();
}

void TaskManager::RefreshTimeBoxCountdown() {
  boxTime = DateTimeScript::SecondsUntil(timeBoxAt_);
  // Fractions are cut off, so the last second before opening reads as zero while the box is still
  // locked.
  if (boxTime >= 0) {
    const auto seconds = static_cast<int64_t>(boxTime);
    if (seconds == boxShown_) return;
    boxShown_ = seconds;
    platform::SetText(timeBoxText, DateTimeScript::ShowTime(seconds));
    return;
  }
  boxShown_ = -1;
  platform::SetText(timeBoxText, "00:00:00");
  // From here on Update stops refreshing this countdown, so the tile's animation is started once
  // and not on every frame.
  timeBoxUnlock = true;
  PlayOn(timeBoxAnim, "BoxTipsAnim", 1);
}

// Shared opening of both boxes: draws the contents and starts the animation, but pays nothing.
// GetBoxReward pays later, using boxReward and mainOrDailyBox as they are set here, which is why a
// second box cannot open while boxAnim is shown.
bool TaskManager::OpenBox(bool keyBox) {
  bool& unlocked = keyBox ? mainBoxUnlock : timeBoxUnlock;
  if (!unlocked || Shown(boxAnim)) return false;
  // The key box opens for the keys held now, not for what the tile last showed.
  if (keyBox && SaveData::GetPlayerKey(SaveData::GetNowType()) < kMainBoxKeys) {
    ShowMainBox();
    return false;
  }
  if (MusicManager::instance) MusicManager::instance->PlayMusicEffect(MusicManager::openReward);
  mainOrDailyBox = keyBox;
  GetBoxRewardNum();
  platform::SetActive(boxAnim, true);
  platform::Node* tile = keyBox ? mainBoxAnim : timeBoxAnim;
  if (tile && tile->animator()) tile->animator()->SetSpeed(0);
  PlayOn(boxAnim, keyBox ? "MainBoxAnim" : "TimeBoxAnim", 1);
  // A reference to the box's own flag, so this locks the box just opened and leaves the other
  // alone.
  unlocked = false;
  return true;
}

void TaskManager::PlayGetMainBoxRewardAnim() { OpenBox(true); }

void TaskManager::PlayGetTimeBoxRewardAnim() {
  if (!OpenBox(false)) return;
  // The next box opens ten hours from now; the moment is stored with this box's rewards.
  nextTimeBox_ = DateTimeScript::GetNewDateTime(0, 0, 0, kRefreshHours, 0, 0);
  // The countdown must move to the new moment at once: against the old, past one, the next Update
  // would unlock the box again.
  timeBoxAt_ = platform::FromArray(nextTimeBox_);
  boxShown_ = -1;
  RefreshTimeBoxCountdown();
}

// The amounts are drawn once per opening and kept, so what the labels show is what is paid.
void TaskManager::GetBoxRewardNum() {
  platform::Random& random = platform::Engine::Get().random;
  for (std::size_t i = 0; i < 3; ++i) {
    // Draws 1 to 10. For dia, with a base of 2, a 4 gives 2, a 7 gives 3 and a 10 gives 4.
    const int r = random.Range(1, 11);
    boxReward[i] = kBoxBase[i] + (r <= 5 ? 0 : r <= 8 ? 1 : 2);
    platform::SetText(boxRewardText[i], "x" + std::to_string(boxReward[i]));
  }
}

void TaskManager::GetBoxReward() {
  if (!Shown(boxAnim)) return;
  if (mainOrDailyBox) {
    GetMainBoxReward();
  } else {
    GetTimeBoxReward();
  }
  // Hiding the box makes a repeated call return at the top, so one opening pays once.
  platform::SetActive(boxAnim, false);
}

void TaskManager::GetMainBoxReward() {
  const int t = SaveData::GetNowType();
  // The keys are checked again because payment comes later than opening, and the balance must
  // still cover the cost.
  if (!CalculationManager::instance || SaveData::GetPlayerKey(t) < kMainBoxKeys) return;
  // Contents and cost go in one call and so one commit: with 34 keys held, the contents are added
  // and 4 keys remain.
  PayRewards(BoxRewards(boxReward, kMainBoxKeys), t);
}

void TaskManager::GetTimeBoxReward() {
  // Leaving before anything is saved keeps the stored opening moment, so the box is not used up
  // without a payment.
  if (!CalculationManager::instance) return;
  const std::array<Reward, 4> box = BoxRewards(boxReward, 0);
  SaveData::FlushGroup group;
  // This box takes no keys.
  PayRewards(std::span<const Reward>(box).first(3), SaveData::GetNowType());
  // Stored in the same commit as the payment, so the rewards cannot be kept without the new wait.
  SaveData::SaveTaskTimeBoxUnlockTime(nextTimeBox_);
}
