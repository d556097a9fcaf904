// Creation and start of the business manager, and rebuilding the rows of the current map.
#include <algorithm>
#include <cmath>

#include "boosters/GiftManager.h"
#include "bridge/VexAdUtils.h"
#include "bridge/VexVideoAds.h"
#include "economy/BusinessCatalogue.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "economy/OffLineManager.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "platform/Layout.h"
#include "progression/TipsManager.h"
#include "shell/LanguageManager.h"

using platform::BigInteger;

namespace {

// Where the lists start on the reference screen, below the top bar.
constexpr float kListTop = 300;
constexpr float kScreenHalf = 960;

bool NearAspect(float aspect, float target) { return std::fabs(aspect - target) <= 0.01f; }

}  // namespace

BusinessManager::BusinessManager() {
  // Progress that may complete a task lights the task hint; faster businesses animate faster,
  // up to the quickest of the seven speeds.
  taskHintSubscription_ = SaveData::events().taskProgress.Subscribe([this] { ShowTaskTips(); });
  speedSubscription_ = SaveData::events().speedChanged.Subscribe([this](int b, int multiple) {
    if (b < 0 || b >= kBusinessCount) return;
    const int index = std::clamp(multiple / 2, 0, 6);
    productAnimIndexNow[static_cast<std::size_t>(b)] = index;
    conveyorAnimIndexNow[static_cast<std::size_t>(b)] = index;
  });
}

BusinessManager::~BusinessManager() {
  SaveData::events().taskProgress.Unsubscribe(taskHintSubscription_);
  SaveData::events().speedChanged.Unsubscribe(speedSubscription_);
  if (instance == this) instance = nullptr;
  if (SaveData::GetMilestoneTracks() == &achievementLevel) SaveData::SetMilestoneTracks(nullptr);
}

void BusinessManager::Awake() {
  // The lists take what the screen shape leaves between the top bar and the boost strip.
  const auto& screen = platform::Engine::Get().screen;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  float listHeight = 1488;
  bool menuFollowsList = false;
  if (NearAspect(aspect, 0.5620188f)) {
    listHeight = 1216;
    menuFollowsList = true;
  } else if (NearAspect(aspect, 0.7510693f)) {
    listHeight = 795;
    menuFollowsList = true;
  }
  // The reference screen is letterboxed, so a list taller than the room above the strip runs
  // under it: extra room at the end of the content lets the last rows scroll clear of it.
  constexpr float kRoomAboveStrip = 1216;
  const float underStrip = menuFollowsList ? 0 : std::max(0.0f, listHeight - kRoomAboveStrip);
  for (platform::Node* view : {business0View, business1View}) {
    if (!view) continue;
    if (view->scrollView()) view->scrollView()->contentHeight += underStrip;
    view->size = {1080, listHeight};
    view->position.y = kListTop + listHeight / 2 - kScreenHalf;
    platform::ApplyScroll(*view);
  }
  if (menuBg && menuFollowsList) menuBg->position.y = kListTop + listHeight + menuBg->size.y / 2 - kScreenHalf;
  VexAdUtils::BannerLoad(true, 0);
  VexAdUtils::InterstitialLoad();
  VexVideoAds::Load();

  SaveData::SaveNowType(0);
  goldBuffSwitch = false;
  businessNum = kBusinessCount;
  for (std::size_t b = 0; b < kBusinessCount; ++b) {
    const auto& row = business::kCatalogue[b];
    basicProfit[b] = row.basicProfit;
    basicBusinessLvUpPrice[b] = row.unlockPrice;
    productTime[b] = row.productTime;
    parameter2[b] = row.priceGrowth;
    productAnimSpeedInitial[b] = 1.4f - 0.1f * static_cast<float>(b % 5);
    businessProductLastTime[b] = 0;
    businessSwitchProductState[b] = true;
    countdownShown_[b] = -1;
  }
  theme0Manager1State.fill(false);
  theme0Manager2State.fill(false);
  theme1Manager1State.fill(false);

  instance = this;
  SaveData::SetMilestoneTracks(&achievementLevel);
  LoadAchievementTables(platform::Engine::Get().resources);

  // All six, not only the rockets: the first rows are priced and labelled before any frame.
  RefreshBoostTimes();
  doubleSeen_ = {DoubleProfitRunning(0), DoubleProfitRunning(1)};

  for (int b = 0; b < kBusinessCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    lvUpMoney[i] = BigInteger();
    LvUp100Money[i] = BigInteger();
    lvUpNum[i] = 1;
    const int step = std::min(SaveData::GetBusinessSpeedMultipleTemporary(b) / 2, 6);
    productAnimIndexNow[i] = step;
    conveyorAnimIndexNow[i] = step;
    SetRowSpeeds(i, 0, 0);
    if (SaveData::GetBusinessLevel(b) < 1) {
      ShowLockedRow(b);
    } else {
      businessProductLastTime[i] = SaveData::GetBusinessProductLastTime(b);
      businessProductTime[i] = CycleTime(b);
      // A tapped cycle that was running when the game ended goes on and is paid when it ends.
      if (businessProductLastTime[i] > 0 && SaveData::GetManagerState(b, 0) < 1) businessSwitchProductState[i] = false;
    }
    ShowGoldBuffLable(b);
    if (SaveData::GetManagerState(b, 0) >= 1) platform::SetActive(clickIma[i], false);
  }
  ShowLvUpTypeButton(SaveData::GetLevelUpMode());
}

void BusinessManager::Start() {
  if (TipsManager::instance) TipsManager::instance->SwitchTheme(0);
  if (CalculationManager::instance) {
    CalculationManager::instance->CalculateDia(0);
    CalculationManager::instance->CalculateGold(0);
  }
  if (GiftManager::instance) GiftManager::instance->startGame = true;
  if (OffLineManager::instance) OffLineManager::instance->ShowStartGameGatherUI();
  ShowBusinessUI();
}

void BusinessManager::ShowLockedRow(int b) {
  const auto i = static_cast<std::size_t>(b);
  // The first business costs nothing to open again after a reset: it says so, not "0".
  const int64_t price = basicBusinessLvUpPrice[i];
  platform::SetText(businessUnlockMoney[i], price == 0 ? LanguageManager::Instance().GetValue("免费")
                                                       : NumberManager::SwitchNum(std::to_string(price)));
  ShowRowUnlocked(b, false);
}

void BusinessManager::ShowRowUnlocked(int b, bool unlocked) {
  const auto i = static_cast<std::size_t>(b);
  platform::SetActive(business[i], unlocked);
  platform::SetActive(businessTap[i], unlocked);
  platform::SetActive(lvUpButton[i], unlocked);
  platform::SetActive(businessUnlockBg[i], !unlocked);
}

void BusinessManager::ShowBusinessUI() {
  const int theme = SaveData::GetNowType();
  platform::SetActive(business0View, theme == 0);
  platform::SetActive(business1View, theme == 1);
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (SaveData::GetBusinessLevel(b) < 1) {
      ShowLockedRow(b);
      continue;
    }
    ShowRowUnlocked(b, true);
    const float c = CycleTime(b);
    businessProductTime[i] = c;
    FreshBusinessLevel(b);
    FreshBusinessManager(b);
    float countdown = businessProductLastTime[i];
    FreshBusinessProductTime(b, countdown);
    float progress = 1 - businessProductLastTime[i] / c;
    if (progress >= 1) progress = 0;
    SetProgress(b, progress);
  }
  // Decorations scrolled out of sight rest from the start, not only after the first scroll;
  // behind the offline panel they all rest until it closes.
  const OffLineManager* offline = OffLineManager::instance;
  const bool offerShown = offline && offline->offLineUI && offline->offLineUI->activeInHierarchy();
  if (!offerShown) {
    if (theme == 0)
      CloseBusinessParticle();
    else
      CloseBusinessParticleTheme1();
  }
  if (CalculationManager::instance) {
    CalculationManager::instance->CalculateBoost(1, theme);
    CalculationManager::instance->CalculateMoney(BigInteger(), theme);
  }
  SwitchLvUpType();
}

const BigInteger& BusinessManager::CurrentMoney(int theme) const { return SaveData::GetPlayerMoneyValue(theme); }

void BusinessManager::ShowTaskTips() {
  ++taskTipsShown;
  if (TipsManager::instance) TipsManager::instance->ShowTaskTable(SaveData::GetNowType());
}
