#include "economy/OffLineManager.h"

#include <algorithm>
#include <cmath>

#include "boosters/GiftManager.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"
#include "platform/Engine.h"
#include "shell/GuideManager.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

BigInteger Banked(int theme) { return BigInteger::Parse(SaveData::GetOffLineMoney(theme)).value_or(BigInteger()); }

BigInteger EarnedOffline(float seconds, int theme) {
  return BusinessManager::instance ? BusinessManager::instance->GetOffLineMoney(seconds, theme) : BigInteger();
}

// The state of the money-collected animation for this screen shape.
const char* CollectedState() {
  const auto& screen = platform::Engine::Get().screen;
  const double ratio = static_cast<double>(screen.width) / screen.height;
  if (std::abs(ratio - 0.5620188) <= 0.01) return "Offline1920";
  if (std::abs(ratio - 0.7510693) <= 0.01) return "Offline1756";
  return "Offline";
}

void SetAnimSpeed(platform::Node* node, float speed) {
  if (node && node->animator()) node->animator()->SetSpeed(speed);
}

}  // namespace

OffLineManager::~OffLineManager() {
  if (instance == this) instance = nullptr;
}

void OffLineManager::Awake() { instance = this; }

BigInteger OffLineManager::StartGameGather(int nowType, float& allSeconds) {
  const platform::LocalDateTime now = platform::Engine::Get().clock.Now();
  // The absence began at the later of the last leave and the moment play was last known to
  // run: a game that ended without its quit hook is not paid twice for the time it was played.
  // A first session that ended without its hooks has no leave moment, only the other.
  const platform::LocalDateTime playedUntil = SaveData::GetPlayedUntil();
  platform::LocalDateTime from = SaveData::HasGatherTime() ? SaveData::GetGatherTime() : now;
  if (playedUntil != platform::LocalDateTime{} &&
      (!SaveData::HasGatherTime() || platform::SecondsBetween(from, playedUntil) > 0))
    from = playedUntil;
  // A clock set backwards pays nothing and must not wind the countdowns back up.
  const float s = std::max(0.0f, static_cast<float>(platform::SecondsBetween(from, now)));

  // Both themes bank what the absence earned, together with the moment it was settled up to, in
  // one commit. The offer stays banked until it is collected: closing the game with the panel
  // open, or a second absence before collecting, loses nothing.
  SaveData::FlushGroup settle;
  SaveData::SavePlayedUntil(DateTimeScript::GetDateTime_Now(playedUntil));
  const int other = 1 - nowType;
  SaveData::SaveOffLineTime(SaveData::GetOffLineTime(other) + s, other);
  SaveData::SaveOffLineMoney((Banked(other) + EarnedOffline(s, other)).ToString(), other);
  SaveData::SaveOffLineTime(SaveData::GetOffLineTime(nowType) + s, nowType);
  SaveData::SaveOffLineMoney((Banked(nowType) + EarnedOffline(s, nowType)).ToString(), nowType);
  // The countdowns the absence moved on go with what it earned: a start from this commit must
  // not pay that absence's cycles again.
  if (BusinessManager::instance) BusinessManager::instance->StageCountdowns();
  allSeconds = SaveData::GetOffLineTime(nowType);
  return Banked(nowType);
}

BigInteger OffLineManager::SwitchThemeGather(int nowType, float& allSeconds) {
  allSeconds = SaveData::GetOffLineTime(nowType);
  return Banked(nowType);
}

void OffLineManager::ShowStartGameGatherUI() {
  float allSeconds = 0;
  gatherMoney = StartGameGather(SaveData::GetNowType(), allSeconds);
  if (gatherMoney.IsZero()) {
    if (SaveData::GetGuideStepSituation(GuideStep::kWelcome) != 0) {
      if (GiftManager::instance) GiftManager::instance->PopGiftPanel();
    } else if (GuideManager::instance) {
      GuideManager::instance->ShowGuide(GuideStep::kWelcome);
    }
    return;
  }
  ShowPanel(allSeconds);
}

void OffLineManager::ShowSwitchThemeGatherUI() {
  const int theme = SaveData::GetNowType();
  if (SaveData::GetOffLineMoney(theme) == "0") return;
  float allSeconds = 0;
  gatherMoney = SwitchThemeGather(theme, allSeconds);
  ShowPanel(allSeconds);
}

void OffLineManager::ShowPanel(float allSeconds) {
  // The cash icon beside the label says what it is.
  platform::SetText(offLineMoneyText, NumberManager::SwitchNumOf(gatherMoney));
  platform::SetText(offLineTimeText, LanguageManager::Instance().GetValue("您离开了") +
                                         DateTimeScript::ShowTime(static_cast<int64_t>(allSeconds)));
  platform::SetActive(offLineUI, true);
  TakeOffParticle();
}

void OffLineManager::GetGatherMoney(int multiple) {
  const int theme = SaveData::GetNowType();
  {
    // The credit and the emptied bank land in one commit: a kill can neither pay twice nor lose it.
    SaveData::FlushGroup collect;
    if (CalculationManager::instance)
      CalculationManager::instance->CalculateMoney(gatherMoney * BigInteger(multiple), theme);
    // Within the counter's int range.
    const float away = std::min(SaveData::GetOffLineTime(theme), 2.0e9f);
    if (away >= 1 && away > static_cast<float>(SaveSettings::GetCount(SaveSettings::Count::longestAbsence)))
      SaveSettings::SaveCount(SaveSettings::Count::longestAbsence, static_cast<int>(away));
    SaveData::SaveOffLineMoney("0", theme);
    SaveData::SaveOffLineTime(0, theme);
  }
  gatherMoney = BigInteger();
  ClosePanel();
}

void OffLineManager::PayDia() {
  CalculationManager* wallet = CalculationManager::instance;
  if (wallet && wallet->DiaEnough(kDoubleForDiaPrice)) {
    SaveData::FlushGroup purchase;
    wallet->CalculateDia(-kDoubleForDiaPrice);
    GetGatherMoney(2);
    return;
  }
  if (PopTextTipsManager::instance)
    PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue("您的钻石不够，欢迎购买"));
  if (UIManager::instance) UIManager::instance->ShowGetDiaPanel();
}

void OffLineManager::ClosePanel() {
  platform::SetActive(offLineUI, false);
  if (getMoney) {
    getMoney->SetActive(true);
    if (getMoney->animator()) getMoney->animator()->Play(CollectedState());
  }
  TakeOnParticle();
}

void OffLineManager::GetMoneyAnimEnd() {
  platform::SetActive(getMoney, false);
  if (GiftManager::instance) GiftManager::instance->PopGiftPanel();
}

void OffLineManager::TakeOffParticle() {
  for (auto [node, state] : {std::pair{business7, "business7"}, std::pair{business8, "business8"}}) {
    if (!node || !node->animator()) continue;
    node->animator()->Play(state);
    node->animator()->SetSpeed(0);
  }
  for (platform::Node* n : particle) platform::SetActive(n, false);
  for (platform::Node* n : imageOnParticle) platform::SetActive(n, false);
}

void OffLineManager::TakeOnParticle() {
  for (platform::Node* n : particle) platform::SetActive(n, true);
  for (platform::Node* n : imageOnParticle) platform::SetActive(n, true);
  SetAnimSpeed(business7, 1);
  SetAnimSpeed(business8, 1);
  if (!GuideManager::instance) return;
  for (int step = GuideStep::kFirstLocked; step <= GuideStep::kLastLocked; ++step)
    if (SaveData::GetGuideStepSituation(step) == 0) GuideManager::instance->LockUnGuideBtn(step);
}
