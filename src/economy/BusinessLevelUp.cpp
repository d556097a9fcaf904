// Level-up modes and prices, affordability, buying levels with their milestones, unlocks,
// and the row's level and manager displays.
#include <charconv>
#include <cstdlib>
#include <limits>

#include "economy/BusinessCatalogue.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "model/MaxLevels.h"
#include "model/Milestones.h"
#include "model/Production.h"
#include "model/Purchases.h"
#include "model/Saturate.h"
#include "persistence/SaveData.h"
#include "progression/AngelManager.h"
#include "shell/GuideManager.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// Indexed by mode, in the same order as the sprite names in UpType.
constexpr std::array<const char*, 4> kModeTexts{"x1", "x10", "x100", "Max"};

void PlayEffect(MusicManager::MusicType effect) {
  if (MusicManager::instance) MusicManager::instance->PlayEffect(effect);
}

// The result points into the characters of `s`, so it has to be copied before `s` goes away. Text
// of nothing but whitespace gives an empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

void SetInteractable(platform::Node* n, bool on) {
  if (n && n->button()) n->button()->interactable = on;
}

}  // namespace

// The button's sprite name is the mode itself, there is no separate field. No button, no image or
// an unknown sprite reads as x1.
int BusinessManager::LvUpType() const {
  if (!ima_switchLvUpType || !ima_switchLvUpType->image()) return 0;
  const std::string& sprite = ima_switchLvUpType->image()->sprite;
  for (int i = 0; i < 4; ++i)
    if (sprite == UpType[static_cast<std::size_t>(i)]) return i;
  return 0;
}

// Setting the sprite is what changes the mode, since LvUpType reads it back. A mode outside 0 to 3
// falls back to x1.
void BusinessManager::ShowLvUpTypeButton(int mode) {
  const auto m = static_cast<std::size_t>(mode < 0 || mode > 3 ? 0 : mode);
  if (ima_switchLvUpType && ima_switchLvUpType->image()) ima_switchLvUpType->image()->sprite = UpType[m];
  platform::SetText(lvUpTypeText, kModeTexts[m]);
}

void BusinessManager::SwichiLvUpTypeClick() {
  const int next = (LvUpType() + 1) % 4;
  // The button has to change before SwitchLvUpType runs, because that reads the mode from its
  // sprite; the other way round the rows would be priced for the old mode.
  ShowLvUpTypeButton(next);
  SaveData::SaveLevelUpMode(next);
  SwitchLvUpType();
}

void BusinessManager::SwichiLvUpTypeClick1() {
  ShowLvUpTypeButton(0);
  SaveData::SaveLevelUpMode(0);
  SwitchLvUpType();
}

void BusinessManager::SwitchLvUpType() {
  switch (LvUpType()) {
    case 0:
      SwitchLvUpTypeBasic(1);
      break;
    case 1:
      SwitchLvUpTypeBasic(10);
      break;
    case 2:
      SwitchLvUpTypeBasic(100);
      break;
    default:
      SwitchLvUpTypeMax();
      break;
  }
}

// Records the offer as well as showing it: BusinessLvUpClick later buys lvUpNum levels for
// lvUpMoney, so the two must be set together and match the label.
void BusinessManager::ApplyLevelUpLabels(int b, int count, const BigInteger& price) {
  const auto i = static_cast<std::size_t>(b);
  labelledFor_[i].level = -1;  // the x1/x10/x100 pass says what it priced
  lvUpNum[i] = count;
  // Every level bought labels the theme's ten rows again: the word is looked up once a language.
  const LanguageManager& language = LanguageManager::Instance();
  // Both the manager object and its language are compared, so a replaced LanguageManager also
  // causes a new lookup.
  if (levelUpWord_.from != &language || levelUpWord_.language != language.language()) {
    levelUpWord_.text = Trim(language.GetValue("升级"));
    levelUpWord_.from = &language;
    levelUpWord_.language = language.language();
  }
  std::string& text = levelUpLabel_;
  text = levelUpWord_.text;
  text += " x";
  // Sixteen characters hold any 32-bit int with its sign (at most 11), so to_chars cannot run out
  // of room.
  char digits[16];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
  platform::SetText(LvUpNum[i], text);
  // The short form of a price of hundreds of digits costs a decimal conversion: only for a new
  // price, or a new notation chosen in the settings.
  if (priceNotation_ != NumberManager::notation) {
    // One notation is recorded for all rows, so a change empties the texts of all twenty. Each is
    // then made again when its row is next labelled.
    for (std::string& shown : priceShown_) shown.clear();
    priceNotation_ = NumberManager::notation;
  }
  // The empty test catches a text that was cleared while its price stayed the same.
  if (price != priceShownFor_[i] || priceShown_[i].empty()) {
    priceShown_[i] = NumberManager::SwitchNumOf(price);
    priceShownFor_[i] = price;
  }
  platform::SetText(LvUpMoneyText[i], priceShown_[i]);
  lvUpMoney[i] = price;
}

void BusinessManager::SetCantLvUp(int b, bool shown) {
  const auto i = static_cast<std::size_t>(b);
  platform::SetActive(cantLvUpIma[i], shown);
  // The overlay blocks the button for every kind of input, not only for taps on it.
  SetInteractable(lvUpButton[i], !shown);
}

// The hundred-level threshold is kept at its price without half price. ShowBusinessLvUpPrice
// already includes half price while it runs, so the doubling takes that out again: 500 is stored
// as 1000.
void BusinessManager::RefreshLvUp100(int b) {
  BigInteger price = ShowBusinessLvUpPrice(b, 100);
  if (HalfPriceRunning(b / 10)) price *= int64_t{2};
  LvUp100Money[static_cast<std::size_t>(b)] = std::move(price);
}

void BusinessManager::SwitchLvUpTypeBasic(int level) {
  const int theme = SaveData::GetNowType();
  const BigInteger& money = CurrentMoney(theme);
  // Labels made in this language and notation read the same when made again.
  const LanguageManager& language = LanguageManager::Instance();
  // Taken once, before the loop. ApplyLevelUpLabels updates the cached word and notation on the
  // first row it labels, so a test made inside the loop would take the later rows' old labels for
  // current ones.
  const bool sameWords = levelUpWord_.from == &language && levelUpWord_.language == language.language() &&
                         priceNotation_ == NumberManager::notation;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const int owned = SaveData::GetBusinessLevel(b);
    if (owned < 1) continue;
    const auto i = static_cast<std::size_t>(b);
    // Half price is among these cuts, so its start or end makes the row's record differ and the
    // row is priced again.
    const unsigned cuts = StoredCuts(b).Bits();
    LabelledFor& made = labelledFor_[i];
    // A row bought elsewhere or unchanged: its label stands while what it was priced from does.
    const bool kept = sameWords && made.level == owned && made.count == level && made.cuts == cuts &&
                      lvUpNum[i] == level && !priceShown_[i].empty() && lvUpMoney[i] == priceShownFor_[i];
    BigInteger price;
    if (!kept) price = ShowBusinessLvUpPrice(b, level);
    const BigInteger& charged = kept ? lvUpMoney[i] : price;
    // The x100 price also serves Max mode as its threshold, so it is stored here without half
    // price, as RefreshLvUp100 does.
    if (level == 100) {
      LvUp100Money[i] = charged;
      if (HalfPriceRunning(theme)) LvUp100Money[i] *= int64_t{2};
    }
    // Done for kept rows too: the money may have changed although the price and label have not.
    SetCantLvUp(b, money < charged);
    if (kept) continue;
    ApplyLevelUpLabels(b, level, price);
    // Has to follow ApplyLevelUpLabels, which sets the recorded level to -1. In the other order
    // the record would be lost and the row priced anew on each pass.
    made = {owned, level, cuts};
  }
}

// Offers each opened row of the current map the number of levels model::MaxLevels finds for the
// money at hand, and labels the row with that count and its cost.
void BusinessManager::SwitchLvUpTypeMax() {
  const int theme = SaveData::GetNowType();
  const BigInteger money = CurrentMoney(theme);
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const int level = SaveData::GetBusinessLevel(b);
    if (level < 1) continue;
    const auto i = static_cast<std::size_t>(b);
    // CachedCuts works from these flags, so they are read from the store before the offer is made.
    // The second map's array starts at business 10: business 13 uses place 3. Only the first map
    // has a flag for state 2.
    if (b < 10) {
      theme0Manager1State[i] = SaveData::GetManagerState(b, 1) >= 1;
      theme0Manager2State[i] = SaveData::GetManagerState(b, 2) >= 1;
    } else {
      theme1Manager1State[i - 10] = SaveData::GetManagerState(b, 1) >= 1;
    }
    // A row never priced for a hundred levels yet has no threshold to compare with.
    if (LvUp100Money[i].IsZero()) RefreshLvUp100(b);

    BigInteger cost;
    const model::MaxOffer offer = model::MaxLevels(b, level, CachedCuts(b), money, LvUp100Money[i], maxWalk_[i], cost);
    // This pass only raises the overlay. MoneyChange, which runs it first in Max mode, then sets
    // the overlay either way from the new price.
    if (offer.shortOfMoney) SetCantLvUp(b, true);
    ApplyLevelUpLabels(b, offer.levels, cost);
  }
}

void BusinessManager::MoneyChange(int theme) {
  // Comes before the comparisons below because it rewrites lvUpMoney: a Max offer depends on the
  // money itself, while the fixed counts keep their price.
  if (LvUpType() == 3) SwitchLvUpTypeMax();
  const BigInteger money = CurrentMoney(theme);
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const auto i = static_cast<std::size_t>(b);
    SetCantLvUp(b, money < lvUpMoney[i]);
    platform::Node* cover = businessUnlockBg[i];
    if (!cover || !cover->activeSelf()) continue;
    // A row whose cover is showing is still locked, so it is measured against its unlock price.
    // The shade and the button follow the same test.
    const bool shortOfMoney = money < BigInteger(basicBusinessLvUpPrice[i]);
    if (cover->childCount() > 0 && cover->child(0)->childCount() > 0)
      cover->child(0)->child(0)->SetActive(shortOfMoney);
    SetInteractable(cover, !shortOfMoney);
    // Reached on each money change for as long as business 1 is locked and affordable, not only
    // the first time.
    if (b == 1 && !shortOfMoney && GuideManager::instance) GuideManager::instance->Guide6();
  }
}

// Carries out the offer last written by ApplyLevelUpLabels: checks it, adds the levels with their
// milestones, takes the money, refreshes the row and prices the next offer. A refused click only
// raises the overlay.
void BusinessManager::BusinessLvUpClick(int b) {
  if (b < 0 || b >= kBusinessCount) return;
  const auto i = static_cast<std::size_t>(b);
  // The price is checked now, whatever the button's overlay shows.
  if (!model::CanBuyLevels(b, SaveData::GetBusinessLevel(b), lvUpNum[i], CurrentMoney(b / 10), lvUpMoney[i])) {
    SetCantLvUp(b, true);
    return;
  }
  // The levels and their price reach the store in one commit.
  SaveData::FlushGroup purchase;
  if (platform::Node* p = upParticle[i]) {
    p->SetActive(true);
    if (p->particle()) p->particle()->Restart();
  }
  const int mapTrack = 20 + b / 10;
  // Remembered before the purchase, because BusinessLvUp moves this layer on when the map's track
  // pays. Business 13 belongs to track 21.
  const int mapLayer = SaveData::GetBusinessLevelLayer(mapTrack);
  BusinessLvUp(b, lvUpNum[i]);
  // BusinessLvUp does not charge, so the payment is made here. It must come before SwitchLvUpType,
  // which overwrites lvUpMoney with the price of the next offer.
  if (CalculationManager::instance) CalculationManager::instance->CalculateMoney(-lvUpMoney[i], b / 10);
  // A milestone of the map's track changed every row's profit, not only this one's.
  if (SaveData::GetBusinessLevelLayer(mapTrack) != mapLayer)
    for (int j = b / 10 * 10; j < b / 10 * 10 + 10; ++j) FreshBusinessProfit(j);
  FreshBusinessProfit(b);
  FreshBusinessLevel(b);
  // The function takes its time by reference, so a local is passed and the row's own countdown is
  // not handed over.
  float zero = 0;
  FreshBusinessProductTime(b, zero);
  // The level just bought moved the hundred-level price, and the Max pass that follows compares
  // with it.
  if (LvUpType() == 3) RefreshLvUp100(b);
  SwitchLvUpType();
}

// The sign of a reward tells its kind: 3 multiplies the temporary profit multiple by 3, -2
// multiplies the temporary speed multiple by 2. Both build on the stored value, so milestones
// compound.
void BusinessManager::PayTrackReward(int b, int reward, bool ownTrack) {
  if (reward >= 1) {
    BigInteger m = SaveData::GetBusinessProfitMultipleTemporary(b);
    m *= BigInteger(reward);
    SaveData::SaveBusinessProfitMultipleTemporary(b, m);
    return;
  }
  const int factor = -reward;
  SaveData::SaveBusinessSpeedMultipleTemporary(
      b, model::saturate::Mul(SaveData::GetBusinessSpeedMultipleTemporary(b), factor));
  // A map reward leaves the running countdown alone; only a business's own speed milestone
  // shortens it.
  if (!ownTrack) return;
  const auto i = static_cast<std::size_t>(b);
  // The running cycle speeds up at once, not only from the next one on.
  businessProductTime[i] = model::UnboostedCycleTime(productTime[i], SaveData::GetBusinessSpeedMultiplePermanent(b),
                                                     SaveData::GetBusinessSpeedMultipleTemporary(b));
  // The time left shrinks by the same factor as the cycle: with a reward of -2, 6 seconds left
  // become 3.
  businessProductLastTime[i] = businessProductLastTime[i] / static_cast<float>(factor);
}

// Track name and reward kind together form the language key, for example 饮品店 + 速度 for a speed
// reward. ShowAchievementAnim looks it up from achievementStr, so the string has to be complete
// before the call.
void BusinessManager::ShowMilestonePopup(int track, int theme, int reward) {
  achievementStr = business::kTrackNames[static_cast<std::size_t>(track)];
  achievementStr += achievementType[reward >= 1 ? 0 : 1];
  ShowAchievementAnim(track, theme, std::abs(reward));
}

// Adds levels and pays the milestones they reach, without checking or taking money: that is the
// caller's part. The map's track is handled before the business's own, which also decides whose
// popup is seen.
void BusinessManager::BusinessLvUp(int b, int upLevel) {
  const int theme = b / 10;
  PlayEffect(MusicManager::expand);
  SaveData::FlushGroup purchase;
  // The saturating sum cannot wrap to a negative number before the limit is applied.
  const int newLevel =
      std::min(model::saturate::Add(SaveData::GetBusinessLevel(b), upLevel), SaveData::kMaxBusinessLevel);
  SaveData::SaveBusinessLevel(b, newLevel);
  SaveData::SaveUpgradeTimes(model::saturate::Add(SaveData::GetUpgradeTimes(theme), upLevel), theme);
  bool paidAny = false;

  // The map's track: a threshold counts once every business of the map has reached it.
  const int k = 20 + theme;
  const auto& themeLevels = achievementLevel[static_cast<std::size_t>(k)];
  const auto& themeRewards = achievementLevelMultiple[static_cast<std::size_t>(k)];
  int themeReward = 0;
  bool themePaid = false;
  int lowest = std::numeric_limits<int>::max();
  // Reads the levels after the new one is saved, so this purchase can itself complete a map
  // milestone.
  for (int j = theme * 10; j < theme * 10 + 10; ++j) lowest = std::min(lowest, SaveData::GetBusinessLevel(j));
  const int mapLayer = SaveData::GetBusinessLevelLayer(k);
  // The stored layer is the number of milestones already paid. From layer 2 with an end of 4,
  // milestones 2 and 3 are both paid, and saving the layer after each keeps a later purchase from
  // paying them again.
  for (int layer = mapLayer, end = model::MapTrackReached(themeLevels, mapLayer, lowest); layer < end; ++layer) {
    themeReward = themeRewards[static_cast<std::size_t>(layer)];
    for (int j = theme * 10; j < theme * 10 + 10; ++j) PayTrackReward(j, themeReward, false);
    SaveData::SaveBusinessLevelLayer(k, layer + 1);
    themePaid = true;
  }
  if (themePaid) {
    // Several milestones passed at once are all paid, but only the last one's reward is shown.
    ShowMilestonePopup(k, theme, themeReward);
    paidAny = true;
  }

  // The business's own track.
  const auto& levels = achievementLevel[static_cast<std::size_t>(b)];
  const auto& rewards = achievementLevelMultiple[static_cast<std::size_t>(b)];
  int ownReward = 0;
  bool ownPaid = false;
  const int ownLayer = SaveData::GetBusinessLevelLayer(b);
  for (int layer = ownLayer, end = model::OwnTrackReached(levels, ownLayer, newLevel); layer < end; ++layer) {
    ownReward = rewards[static_cast<std::size_t>(layer)];
    PayTrackReward(b, ownReward, true);
    SaveData::SaveBusinessLevelLayer(b, layer + 1);
    ownPaid = true;
  }
  if (ownPaid) {
    // Both tracks use the same popup of the map, and ShowAchievementAnim ignores a call while it
    // is up. When both pay in one purchase, the map's popup stays and this one is not shown; the
    // reward is already saved.
    ShowMilestonePopup(b, theme, ownReward);
    paidAny = true;
  }
  // One sound, however many milestones were paid.
  if (paidAny) PlayEffect(MusicManager::achieve);
}

// `type` is the map and picks its popup, while `track` picks the icon. A popup already showing is
// left alone rather than changed under the player's eyes, so the new message is dropped.
void BusinessManager::ShowAchievementAnim(int track, int type, int Multiple) {
  if (type < 0 || type > 1) return;
  platform::Node* popup = achievementAnim[static_cast<std::size_t>(type)];
  if (!popup || popup->activeSelf()) return;
  const auto t = static_cast<std::size_t>(type);
  if (platform::Node* ima = achievementAnimBusinessIma[t]; ima && ima->image()) {
    ima->image()->sprite = businessSprite[static_cast<std::size_t>(track)].sprite;
    ima->image()->color = businessSprite[static_cast<std::size_t>(track)].color;
  }
  platform::SetText(achievementText[t], LanguageManager::Instance().GetValue(achievementStr));
  platform::SetText(achievementMultipleText[t], "x" + std::to_string(Multiple));
  popup->SetActive(true);
  if (popup->animator()) popup->animator()->Play(kAchievementState);
}

// The price, the row's look and level 1 are settled first, then the displays are refreshed, and
// the map's offers are priced last.
void BusinessManager::UnlockBusiness(int b) {
  if (b < 0 || b >= kBusinessCount) return;
  const auto i = static_cast<std::size_t>(b);
  const int theme = b / 10;
  // Opened once, and only for its price, whatever the cover shows.
  if (!model::CanUnlock(b, SaveData::GetBusinessLevel(b), CurrentMoney(theme), basicBusinessLvUpPrice[i])) return;
  SaveData::FlushGroup purchase;
  if (CalculationManager::instance)
    CalculationManager::instance->CalculateMoney(-BigInteger(basicBusinessLvUpPrice[i]), theme);
  ShowRowUnlocked(b, true);
  // Saved ahead of the refreshes below: FreshBusinessLevel reads the level from the store, and
  // SwitchLvUpType skips rows below level 1.
  SaveData::SaveBusinessLevel(b, 1);
  businessProductTime[i] = CycleTime(b);
  FreshBusinessProfit(b);
  FreshBusinessLevel(b);
  FreshBusinessManager(b);
  FreshBusinessProductTime(b, businessProductLastTime[i]);
  SetProgress(b, 0);
  PlayEffect(MusicManager::expand);
  if (onUnlocked) onUnlocked(b);
  // Gives the new row its Max threshold before SwitchLvUpType may need it.
  RefreshLvUp100(b);
  SwitchLvUpType();
  // The map's first marker tells whether the gold markers are up; for business 13 that is
  // goldBuff[10]. If so, the row just opened gets its marker too.
  platform::Node* firstMarker = goldBuff[static_cast<std::size_t>(theme) * 10];
  if (firstMarker && firstMarker->activeSelf()) platform::SetActive(goldBuff[i], true);

  bool allUnlocked = true;
  for (int j = theme * 10; j < theme * 10 + 10 && allUnlocked; ++j) allUnlocked = SaveData::GetBusinessLevel(j) >= 1;
  // The angel step is offered only once all ten businesses of this map are open and its stored
  // situation is still 0. The null tests stand before the calls they guard, so their order
  // matters.
  if (allUnlocked && SaveData::GetGuideStepSituation(GuideStep::kAngels) == 0 && UIManager::instance &&
      UIManager::instance->MainPanelChildClose() && AngelManager::instance && AngelManager::instance->CanGetAngel() &&
      GuideManager::instance)
    GuideManager::instance->ShowGuide(GuideStep::kAngels);
}

void BusinessManager::FreshBusinessLevel(int b) {
  const auto i = static_cast<std::size_t>(b);
  const int level = SaveData::GetBusinessLevel(b);
  platform::SetText(businessLevel[i], std::to_string(level));
  platform::Node* bar = achievementProgress[i];
  if (!bar || !bar->image()) return;
  const auto& t = achievementLevel[i];
  if (t.empty()) return;
  // The layer comes from the store, so milestones have to be paid before this call, as
  // BusinessLvUpClick does, for the bar to measure from the right one.
  bar->image()->fillAmount = model::MilestoneFill(level, t, SaveData::GetBusinessLevelLayer(b));
}

void BusinessManager::FreshBusinessManager(int b) {
  const auto i = static_cast<std::size_t>(b);
  platform::Node* icon = managerIma[i];
  if (!icon || !icon->image()) return;
  // States are tested from the highest down, so a business with several managers shows the
  // highest. State 2 is looked at only on the first map, and with none set the plain look stays.
  const SpriteLook* look = &nonManager;
  if (b < 10 && SaveData::GetManagerState(b, 2) >= 1)
    look = &managerType2[i];
  else if (SaveData::GetManagerState(b, 1) >= 1)
    look = &managerType1[i];
  else if (SaveData::GetManagerState(b, 0) >= 1)
    look = &managerType0[i];
  icon->image()->sprite = look->sprite;
  icon->image()->color = look->color;
}
