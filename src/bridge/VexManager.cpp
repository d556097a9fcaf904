/*
 * Turns a watched rewarded video into one payment. ChooseADType clears the last request, sets the
 * flag its tag names and binds it to the panel then on screen; ShowAD checks the limits and starts
 * the video. The completion event later reaches ADOver, which checks that the panel still stands,
 * empties the request, notes the video in the store and hands the reward to its feature's manager.
 * The flags and the bound panel are the state shared between these steps, so a tag must be chosen
 * before its video is shown.
 */
#include "bridge/VexManager.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "boosters/GiftManager.h"
#include "boosters/ToolManager.h"
#include "boosters/TurnTableManager.h"
#include "boosters/UFOManager.h"
#include "bridge/VexAdUtils.h"
#include "bridge/VexCommonUtils.h"
#include "bridge/VexListener.h"
#include "bridge/VexVideoAds.h"
#include "bridge/support/VexParse.h"
#include "economy/CalculationManager.h"
#include "economy/OffLineManager.h"
#include "platform/Engine.h"
#include "progression/AngelManager.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

namespace {

// Screen shapes that have their own animation variant (1314 and 1756 over 2338).
constexpr float kNarrowAspect = 0.5620188f;
// A screen of 1080 by 1920 gives 0.5625, within 0.01 of the narrow shape; 1536 by 2048 gives 0.75,
// within 0.01 of the wide one.
constexpr float kWideAspect = 0.7510693f;
constexpr double kAspectTolerance = 0.01;

// The limits' record in the store: the moment each reward was last watched (civil seconds),
// and the day and count of the videos watched on it.
std::string LastWatchedKey(VexManager::Reward r) { return "VideoLastWatched" + std::to_string(static_cast<int>(r)); }
constexpr const char* kVideoDayKey = "VideoDay";
constexpr const char* kVideoCountKey = "VideoCount";

// The whole text must be one decimal number. Empty text, trailing characters such as "12x" or a
// value beyond 64 bits gives INT64_MIN, which VideoAllowed reads as never watched.
int64_t ReadSeconds(const std::string& key) {
  const std::string text = platform::Engine::Get().store.GetString(key, "");
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? v : INT64_MIN;
}

// Packs the local date into one comparable integer: 7 March 2024 becomes 20240307. It serves as a
// day's label, not for counting days between dates.
int DayNumber(const platform::LocalDateTime& t) { return t.year * 10000 + t.month * 100 + t.day; }

void PlaySound(int effect) {
  if (MusicManager::instance) MusicManager::instance->PlayEffect(effect);
}

}  // namespace

// The subscription's lambda holds this object's pointer, so it must go before the object does. The
// instance is cleared only if it still points here, leaving a newer manager in place.
VexManager::~VexManager() {
  VexListener::VideoAdsCompletedEvent.Remove(completion_);
  if (instance == this) instance = nullptr;
}

// Keeps the subscription's token for the destructor and asks for a first video early, so that one
// may be ready by the first ShowAD.
void VexManager::Awake() {
  instance = this;
  timeTools = {};
  UFO = {};
  completion_ = VexListener::VideoAdsCompletedEvent.Add([this](int32_t code) { ADOver(code); });
  VexVideoAds::Load();
}

// Drops the request whole. offerShown_ may keep its old count, since OfferStands looks at it only
// when offer_ is set.
void VexManager::ClearFlags() {
  takeGift = turntable = rocket = doubleProfit = angelConfirm = offline = ADDia = false;
  timeTools = {};
  UFO = {};
  offer_ = nullptr;
}

// Clearing comes first, so even a malformed tag cancels the earlier request. "timeTools,1" sets
// timeTools[1], which Pending reads as timeMoney. A tag with no comma or no valid number after it
// leaves nothing pending.
void VexManager::ChooseADType(const std::string& UITypeAndIndex) {
  ClearFlags();
  const std::string_view tag = UITypeAndIndex;
  const std::size_t comma = tag.find(',');
  if (comma == std::string_view::npos) return;
  const std::string_view name = tag.substr(0, comma);
  std::string_view second = tag.substr(comma + 1);
  // Anything after a second comma is ignored: "UFO,0,7" reads as index 0.
  second = second.substr(0, second.find(','));
  const auto index = bridge::ParseDecimalInt32(second);
  if (!index) return;
  if (name == "takeGift") {
    takeGift = true;
  } else if (name == "turntable") {
    turntable = true;
  } else if (name == "timeTools") {
    // Index 0 picks the first of the pair and every other number the second, so the array is never
    // indexed out of range.
    timeTools[*index == 0 ? 0 : 1] = true;
  } else if (name == "rocket") {
    rocket = true;
  } else if (name == "doubleProfit") {
    doubleProfit = true;
  } else if (name == "angelConfirm") {
    angelConfirm = true;
  } else if (name == "offline") {
    offline = true;
  } else if (name == "UFO") {
    UFO[*index == 0 ? 0 : 1] = true;
  } else if (name == "ADDia") {
    ADDia = true;
  }
  // Must follow the flags, because the panel is looked up from what Pending now returns. An
  // unknown name gives Reward::none and so no panel.
  BindOffer();
}

// Looked up afresh at each request, as managers and panels come with the scene. A missing manager
// gives nullptr, and the request is then bound to nothing.
platform::Node* VexManager::OfferOf(Reward reward) const {
  const UIManager* ui = UIManager::instance;
  auto screen = [ui](UIType type) { return ui ? ui->UIPanel[static_cast<std::size_t>(type)] : nullptr; };
  switch (reward) {
    case Reward::none:
      return nullptr;
    case Reward::takeGift:
      return GiftManager::instance ? GiftManager::instance->TakeSignInPanel : nullptr;
    case Reward::turntable:
      return screen(UIType::turntable);
    case Reward::halfPrice:
    case Reward::timeMoney:
      return screen(UIType::timeTools);
    case Reward::rocket:
      return ToolManager::instance ? ToolManager::instance->rocketPanel : nullptr;
    case Reward::doubleProfit:
      return ToolManager::instance ? ToolManager::instance->doublePanel : nullptr;
    case Reward::angel:
      return AngelManager::instance ? AngelManager::instance->angelConfirmPanel : nullptr;
    case Reward::offline:
      return OffLineManager::instance ? OffLineManager::instance->offLineUI : nullptr;
    case Reward::ufoMoney:
    case Reward::ufoDia:
      return UFOManager::instance ? UFOManager::instance->UFOPanel : nullptr;
    case Reward::dia:
      return getDiaPanel;
  }
  return nullptr;
}

void VexManager::BindOffer() {
  // Asked with no offer on screen, the request is bound to nothing and pays nothing.
  platform::Node* panel = OfferOf(Pending());
  // The count of showings is stored beside the panel, because the pointer alone can't tell a
  // reopened panel from the one the player asked from.
  offer_ = panel && panel->activeInHierarchy() ? panel : nullptr;
  offerShown_ = offer_ ? offer_->timesShown() : 0;
}

// If the panel's count was 3 at the request and is 4 at the completion, it has been shown again
// since, and the old request no longer stands.
bool VexManager::OfferStands() const {
  return offer_ && offer_->activeInHierarchy() && offer_->timesShown() == offerShown_;
}

// A day's count holds only while the stored day is today's, so a new date lifts the cap without
// any reset. With 29 videos noted today another may be shown; with 30 none may.
bool VexManager::VideoAllowed(Reward reward) const {
  if (!limits || reward == Reward::none) return true;
  platform::Engine& engine = platform::Engine::Get();
  const platform::LocalDateTime now = engine.clock.Now();
  if (engine.store.GetInt(kVideoDayKey, 0) == DayNumber(now) && engine.store.GetInt(kVideoCountKey, 0) >= kVideosPerDay)
    return false;
  const int64_t last = ReadSeconds(LastWatchedKey(reward));
  if (last == INT64_MIN) return true;
  // For a reward on the 300-second wait last watched at second 1000, second 1200 is refused and
  // second 1300 allowed.
  const double wait = reward == Reward::dia ? kDiaVideoCooldownSeconds : kVideoCooldownSeconds;
  const double since = static_cast<double>(platform::CivilSeconds(now)) - static_cast<double>(last);
  // A clock set back ends the wait rather than stretching it.
  return since < 0 || since >= wait;
}

void VexManager::NoteWatched(Reward reward) {
  if (!limits) return;
  platform::Engine& engine = platform::Engine::Get();
  const platform::LocalDateTime now = engine.clock.Now();
  const int day = DayNumber(now);
  // A count left from another day starts again from 0, so the first video of a day stores 1.
  const int count = engine.store.GetInt(kVideoDayKey, 0) == day ? engine.store.GetInt(kVideoCountKey, 0) : 0;
  engine.store.SetInt(kVideoDayKey, day);
  engine.store.SetInt(kVideoCountKey, count + 1);
  engine.store.SetString(LastWatchedKey(reward), std::to_string(platform::CivilSeconds(now)));
}

// Checked before the video starts, since ADOver doesn't ask the limits again. A refusal also drops
// the request, while a video that isn't ready leaves it pending for another try.
void VexManager::ShowAD() {
  if (!VideoAllowed(Pending())) {
    ClearFlags();
    if (PopTextTipsManager::instance)
      PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue("暂时没有可看的视频，请稍后再来"));
    return;
  }
  if (VexVideoAds::IsReady()) {
    // Show may complete before it returns, as on the host with no player, so ADOver may already
    // have paid and cleared the request here. The next video is loaded only after this one has
    // been handed over.
    VexVideoAds::Show();
    VexVideoAds::Load();
    return;
  }
  if (PopTextTipsManager::instance)
    PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue("您的网络环境较差，请稍后再试"));
}

void VexManager::LoadAD() { VexVideoAds::Load(); }

void VexManager::ShowChapingAD() {
  VexAdUtils::InterstitialShow();
  VexAdUtils::InterstitialLoad();
}

void VexManager::Score() { VexCommonUtils::Rate(); }

void VexManager::Contact() { VexCommonUtils::Feedback(); }

// If several flags are set, the first in this order wins, and one completion pays that reward
// alone.
VexManager::Reward VexManager::Pending() const {
  if (takeGift) return Reward::takeGift;
  if (turntable) return Reward::turntable;
  if (timeTools[0]) return Reward::halfPrice;
  if (timeTools[1]) return Reward::timeMoney;
  if (rocket) return Reward::rocket;
  if (doubleProfit) return Reward::doubleProfit;
  if (angelConfirm) return Reward::angel;
  if (offline) return Reward::offline;
  if (UFO[0]) return Reward::ufoMoney;
  if (UFO[1]) return Reward::ufoDia;
  if (ADDia) return Reward::dia;
  return Reward::none;
}

// The reward must be read before ClearFlags wipes it, and the flags cleared before Pay, so that a
// request made by code run during the payment isn't wiped afterwards.
void VexManager::ADOver(int /*code*/) {
  // The offer taken, closed or replaced since the request: the video pays nothing.
  const Reward reward = OfferStands() ? Pending() : Reward::none;
  // One video pays once: a repeated or duplicated completion finds nothing pending.
  ClearFlags();
  // Set for an unpaid completion too, so lastPaid goes back to none while paidCount stays as it
  // was.
  lastPaid = reward;
  if (reward == Reward::none) return;
  ++paidCount;
  // Noted before paying, so whatever the payment triggers already sees the new count and waiting
  // time.
  NoteWatched(reward);
  Pay(reward);
}

// A reward whose manager is missing is skipped silently, though ADOver has by then counted and
// noted it.
void VexManager::Pay(Reward reward) {
  switch (reward) {
    case Reward::none:
      break;
    case Reward::takeGift:
      if (GiftManager::instance) GiftManager::instance->ADOverTake();
      PlaySound(MusicManager::takeGold);
      break;
    case Reward::turntable:
      if (TurnTableManager::instance) TurnTableManager::instance->ADOver();
      break;
    case Reward::halfPrice:
      if (ToolManager::instance) ToolManager::instance->ADOverhalfPrice();
      break;
    case Reward::timeMoney:
      if (ToolManager::instance) ToolManager::instance->ADOverMoney();
      break;
    case Reward::rocket:
      if (ToolManager::instance) ToolManager::instance->ADOverRocket();
      break;
    case Reward::doubleProfit:
      if (ToolManager::instance) ToolManager::instance->ADOverDouble();
      break;
    case Reward::angel:
      if (AngelManager::instance) AngelManager::instance->GetAngel(true);
      break;
    case Reward::offline:
      if (OffLineManager::instance) OffLineManager::instance->GetGatherMoney(2);
      break;
    case Reward::ufoMoney:
      if (UFOManager::instance) UFOManager::instance->ADOverGetMoney();
      break;
    case Reward::ufoDia:
      if (UFOManager::instance) UFOManager::instance->ADOverGetDia();
      break;
    case Reward::dia:
      PayDia();
      break;
  }
}

// The shape variants apply on the main screen only. The zero-height test keeps the division sound,
// and a shape near neither ratio, such as 1080 by 2340 at about 0.46, gets the plain state.
std::string_view VexManager::DiaAnimState(UIType shown, int screenWidth, int screenHeight) {
  if (shown != UIType::main || screenHeight == 0) return "DiaAnim";
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float narrow = std::fabs(aspect - kNarrowAspect);
  const float wide = std::fabs(aspect - kWideAspect);
  if (static_cast<double>(narrow) <= kAspectTolerance) return "DiaAnim1314";
  if (static_cast<double>(wide) <= kAspectTolerance) return "DiaAnim1756";
  return "DiaAnim";
}

// The animation node is activated before its animator is told to play. The dia are added even when
// there is no animation node.
void VexManager::PayDia() {
  platform::SetActive(getDiaPanel, false);
  if (getDiaAnim) {
    getDiaAnim->SetActive(true);
    const UIType shown = UIManager::instance ? UIManager::instance->nowUIType : UIType::main;
    const auto& screen = platform::Engine::Get().screen;
    if (getDiaAnim->animator())
      getDiaAnim->animator()->Play(std::string(DiaAnimState(shown, screen.width, screen.height)));
  }
  if (CalculationManager::instance) CalculationManager::instance->CalculateDia(kVideoDia);
  PlaySound(MusicManager::buy);
}
