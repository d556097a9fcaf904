#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "economy/NumberManager.h"
#include "model/Catalogue.h"
#include "model/LevelPrice.h"
#include "model/MaxLevelWalk.h"
#include "model/Production.h"
#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"
#include "platform/Node.h"
#include "platform/TextResources.h"

// A sprite as the renderer draws it: its name and the colour it is tinted with.
struct SpriteLook {
  std::string sprite;
  platform::Color color;
};

// The twenty businesses of both maps: catalogue and prices, the production loop, level-ups,
// unlocks, milestones and the gold buff, and the business rows of the main screen.
// Business b belongs to theme b / 10; milestone tracks 20 and 21 are the theme-wide ones.
class BusinessManager : public platform::Behaviour {
 public:
  static constexpr int kBusinessCount = model::kBusinessCount;
  static constexpr int kTrackCount = model::kTrackCount;
  static inline BusinessManager* instance = nullptr;

  BusinessManager();
  ~BusinessManager() override;
  BusinessManager(const BusinessManager&) = delete;
  BusinessManager& operator=(const BusinessManager&) = delete;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void FixedUpdate() override;

  // ---- Pricing (BusinessPricing.cpp) ----
  // Price of one level: a single-precision curve while it stays below ten million, then the
  // exact p1 × 3^ceil(level × p2).
  platform::BigInteger CalcuateBusinessLvUpPrice(int64_t parameter1, float parameter2, int level) const;
  const platform::BigInteger& CalcuateBusinessLvUpPrice(platform::BigInteger& price, int64_t parameter1,
                                                        float parameter2, int level) const;
  // Price of level `level` of a business (the step from level − 1); 1 outside 0–19.
  platform::BigInteger PriceFormula(int business, int level) const;
  const platform::BigInteger& PriceFormula(platform::BigInteger& price, int business, int level) const;
  // What buying upNum levels now costs: unlock price, manager cuts, half price, at least 1.
  platform::BigInteger ShowBusinessLvUpPrice(int business, int upNum);
  // The manager cuts of the business (from the store) and half price applied to a price.
  platform::BigInteger DiscountLvUpPrice(platform::BigInteger price, int business) const;
  // upNum levels beyond `level`, with the cached manager flags; may be 0.
  platform::BigInteger ShowBusinessTempLvUpPrice(int business, int level, int upNum);
  // c(b): cycle time in seconds, halved while the rocket of b's theme runs.
  float CycleTime(int business) const;
  // basicProfit × level × profit-permanent × profit-temporary of one cycle, added to sum.
  void AddCycleProfit(platform::BigInteger& sum, int business, int multiple = 1) const;
  // × (100 + angels × angel percentage) / 100 of the theme; untouched without angels.
  static void ApplyAngelFactor(platform::BigInteger& amount, int theme);
  bool RocketRunning(int theme) const { return (theme == 0 ? speedTimeTheme1 : speedTimeTheme2) > 0; }
  bool DoubleProfitRunning(int theme) const { return (theme == 0 ? profitTimeTheme1 : profitTimeTheme2) > 0; }
  bool HalfPriceRunning(int theme) const { return (theme == 0 ? halfPriceTimeTheme1 : halfPriceTimeTheme2) > 0; }

  // What the theme's automated businesses earn a second now, boosts and angels included.
  platform::BigInteger IncomePerSecond(int theme) const;

  // ---- Production (BusinessProduction.cpp) ----
  void Product(int business);
  // Writes every production countdown to the store without a flush, so that the next commit
  // holds them as of now; a tapped cycle that has run out but is not paid yet is written as
  // still running, so that a start from this commit pays it.
  void StageCountdowns();
  void ShowBusinessUI();
  void ResetBusiness() { ShowBusinessUI(); }
  void FreshBusinessProfit(int businessIndex);
  void FreshBusinessProductTime(int businessIndex, float& lastTime);
  void FreshBusinessProductLastTime(int business, int& multiple);
  void ShowProductProgressGreen(int business);
  void ShowProductProgressYellow(int business);
  void CloseBusinessParticle();
  void CloseBusinessParticleTheme1();
  void ShowTaskTips();
  int taskTipsShown = 0;  // how often the task hint was refreshed by a completed task
  // Recomputes the six boost durations from their stored end moments.
  void RefreshBoostTimes();

  // ---- Offline earnings and time travel (OfflineEarnings.cpp) ----
  // Earnings of theme nowType over an absence of s seconds, with the boosts still running;
  // advances that theme's countdowns.
  platform::BigInteger GetOffLineMoney(float s, int nowType);
  // What the current theme's opened businesses earn in `seconds` when running, without boosts.
  platform::BigInteger TimeTravel(float seconds) const;
  // One cycle's time without the rocket, and its profit with angels but no double profit.
  float UnboostedCycleTime(int business) const;
  platform::BigInteger UnboostedCycleProfit(int business) const;

  // ---- Level-up, unlock and milestones (BusinessLevelUp.cpp, BusinessMilestones.cpp) ----
  void SwichiLvUpTypeClick();
  void SwichiLvUpTypeClick1();
  void SwitchLvUpType();
  void SwitchLvUpTypeBasic(int level);
  void SwitchLvUpTypeMax();
  void MoneyChange(int theme);
  void BusinessLvUpClick(int business);
  void BusinessLvUp(int business, int upLevel);
  void UnlockBusiness(int businessIndex);
  void ShowAchievementAnim(int business, int type, int Multiple);
  void FreshBusinessLevel(int businessIndex);
  void FreshBusinessManager(int businessIndex);
  // 0 x1, 1 x10, 2 x100, 3 Max: read from the mode button's sprite.
  int LvUpType() const;
  // The mode button's sprite and text for a mode.
  void ShowLvUpTypeButton(int mode);

  // ---- Gold buff (BusinessGoldBuff.cpp) ----
  static constexpr int kGoldBuffPrice = 10;  // in gold
  void ShowGoldBuffPanel();
  void BuyGoldBuff(int business);
  void ShowGoldBuffLable(int business);

  // Loads milestone tables "<prefix>0" … "<prefix>21" into achievementLevel and
  // achievementLevelMultiple; bad data throws a ResourceError naming file and line.
  void LoadAchievementTables(const platform::TextResources& resources, std::string_view prefix = "Scripts/Data/");
  // Parses one milestone file into levelList and muList.
  static void ParseAchievementTable(std::string_view path, std::string_view text, std::vector<int32_t>& levels,
                                    std::vector<int32_t>& multiples);

  // ---- Catalogue (filled on creation) ----
  std::array<int64_t, kBusinessCount> basicProfit{};
  std::array<int64_t, kBusinessCount> basicBusinessLvUpPrice{};
  std::array<float, kBusinessCount> productTime{};
  std::array<float, kBusinessCount> parameter2{};

  // ---- Milestones ----
  std::vector<std::vector<int32_t>> achievementLevel;
  std::vector<std::vector<int32_t>> achievementLevelMultiple;
  std::vector<int32_t> levelList;
  std::vector<int32_t> muList;
  std::array<std::string, 2> achievementType{"利润", "速度"};
  std::string achievementStr;

  // ---- Production state ----
  std::array<float, kBusinessCount> businessProductLastTime{};
  std::array<float, kBusinessCount> businessProductTime{};
  std::array<bool, kBusinessCount> businessSwitchProductState{};
  std::array<int, kBusinessCount> productAnimIndexNow{};
  std::array<int, kBusinessCount> conveyorAnimIndexNow{};
  platform::BigInteger allProfitTheme1Temp, allProfitTheme2Temp;
  platform::BigInteger allProfitTheme1, allProfitTheme2;
  int fixedTime = 0;
  // A tap since the last credit tick: that tick commits, whether it pays or not, so that the
  // running cycle is in the save.
  bool tapSinceCredit = false;
  int businessNum = 0;
  double speedTimeTheme1 = 0, speedTimeTheme2 = 0;
  double profitTimeTheme1 = 0, profitTimeTheme2 = 0;
  double halfPriceTimeTheme1 = 0, halfPriceTimeTheme2 = 0;
  std::array<float, 7> productAnimIndex{1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
  std::array<float, 7> conveyorAnimIndex{2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f};
  std::array<float, kBusinessCount> productAnimSpeedInitial{};

  // ---- Level-up state ----
  std::array<platform::BigInteger, kBusinessCount> lvUpMoney;
  std::array<platform::BigInteger, kBusinessCount> LvUp100Money;
  // The count the level-up button offers; a click buys exactly this many levels.
  std::array<int, kBusinessCount> lvUpNum{};
  std::array<bool, 10> theme0Manager1State{};
  std::array<bool, 10> theme0Manager2State{};
  std::array<bool, 10> theme1Manager1State{};
  bool goldBuffSwitch = false;
  std::array<std::string, 4> UpType{"game-upgrade-1", "game-upgrade-2", "game-upgrade-3", "game-upgrade-4"};

  // ---- Interface references, wired by the scene (scene/BusinessRows.cpp) ----
  template <class T>
  using PerBusiness = std::array<T, kBusinessCount>;
  PerBusiness<platform::Node*> business{};          // the unlocked row's panel
  PerBusiness<platform::Node*> businessUnlockBg{};  // locked cover and unlock button; its first child's first
                                                    // child is the price shade
  PerBusiness<platform::Node*> businessTap{};       // the tap control, shown with the panel
  PerBusiness<platform::Node*> businessLevel{};
  PerBusiness<platform::Node*> businessProfit{};
  PerBusiness<platform::Node*> LvUpMoneyText{};
  PerBusiness<platform::Node*> LvUpNum{};
  PerBusiness<platform::Node*> lvUpButton{};
  PerBusiness<platform::Node*> cantLvUpIma{};
  PerBusiness<platform::Node*> businessUnlockMoney{};
  PerBusiness<platform::Node*> businessProductLastTimeText{};
  PerBusiness<platform::Node*> managerIma{};
  PerBusiness<platform::Node*> productProgress{};
  PerBusiness<platform::Node*> productProgressMax{};
  PerBusiness<platform::Node*> progress0{};
  PerBusiness<platform::Node*> progress1{};
  // What each row's segmented bar shows, painted wherever the bar is set;
  // kept side by side so checking the bars costs a few cache lines.
  struct BarSegments {
    static constexpr int kCount = 10;
    const float* value = nullptr;
    float painted = 0;
    std::array<platform::Image*, kCount> segments{};
  };
  PerBusiness<BarSegments> barSegments{};
  PerBusiness<platform::Node*> clickIma{};
  PerBusiness<platform::Node*> conveyorAnimator{};
  PerBusiness<platform::Node*> productAnimator{};
  PerBusiness<platform::Node*> upParticle{};
  PerBusiness<platform::Node*> achievementProgress{};
  PerBusiness<platform::Node*> goldBuff{};
  PerBusiness<platform::Node*> goldBuffLable{};
  PerBusiness<SpriteLook> managerType0{}, managerType1{}, managerType2{};
  SpriteLook nonManager;
  std::array<SpriteLook, 2> progressGreen, progressYellow;
  std::array<SpriteLook, kTrackCount> businessSprite{};  // milestone popup icons per track
  platform::Node* ima_switchLvUpType = nullptr;
  platform::Node* lvUpTypeText = nullptr;
  std::array<platform::Node*, 2> incomeText{};  // "main/top<t>/income", wired by the scene
  platform::Node* rocketTimeText = nullptr;
  platform::Node* doubleTimeText = nullptr;
  std::array<platform::Node*, 3> businessParticle{};
  platform::Node *business7 = nullptr, *business8 = nullptr;
  platform::Node *business12 = nullptr, *business13 = nullptr, *business19 = nullptr;
  platform::Node *content = nullptr, *content1 = nullptr;
  platform::Node *business0View = nullptr, *business1View = nullptr;
  platform::Node *bottleBg = nullptr, *menuBg = nullptr;
  std::vector<platform::Node*> achievementAnim{nullptr, nullptr};
  std::array<platform::Node*, 2> achievementAnimBusinessIma{};
  std::array<platform::Node*, 2> achievementText{};
  std::array<platform::Node*, 2> achievementMultipleText{};
  // What a player sees beyond the numbers, set by the scene: a tapped cycle paid (with the
  // amount it paid, factors included), a business unlocked.
  std::function<void(int business, const platform::BigInteger& paid)> onTapPaid;
  std::function<void(int business)> onUnlocked;
  // The state the milestone popups play when shown.
  static constexpr const char* kAchievementState = "achievementAnim";

 private:
  const platform::BigInteger& CurrentMoney(int theme) const;
  // The row's unlocked panel and controls, or its locked cover and unlock button.
  void ShowRowUnlocked(int business, bool unlocked);
  void ShowLockedRow(int business);
  void SetCantLvUp(int business, bool shown);
  void SetProgress(int business, float value);
  // What the frame last set on a row's belt, product and full-speed shine: a value that did
  // not change is not set again, so a row standing still touches none of its nodes. Every
  // write of these goes through here.
  void SetRowSpeeds(std::size_t i, float belt, float product);
  void SetProgressMax(std::size_t i, bool shown);
  // The bar and its segments in the given look (yellow marks a gold-buffed business).
  void PaintProgress(int business, const std::array<SpriteLook, 2>& look);
  // Every frame for every business: mostly the text shown is still right, which is checked here
  // and the label left alone.
  void SetCountdownLabel(int b, float seconds) {
    const auto i = static_cast<std::size_t>(b);
    const float cycle = businessProductTime[i];
    if (cycle > 0 && cycle <= 1 ? countdownShown_[i] == kSpeedShown && speedShownFor_[i] == cycle
                                : countdownShown_[i] == static_cast<int64_t>(seconds))
      return;
    WriteCountdownLabel(b, seconds);
  }
  [[gnu::noinline]] void WriteCountdownLabel(int business, float seconds);
  // The price cuts of a business: its managers as stored, or as Max mode last read them; half
  // price of its map as running now.
  model::PriceCuts StoredCuts(int business) const;
  model::PriceCuts CachedCuts(int business) const;
  void ApplyLevelUpLabels(int business, int count, const platform::BigInteger& price);
  // The level-up word of the language it was looked up in, and the label's scratch text.
  struct LevelUpWord {
    const void* from = nullptr;
    std::string language, text;
  };
  LevelUpWord levelUpWord_;
  std::string levelUpLabel_;
  void PayTrackReward(int business, int reward, bool ownTrack);
  void ShowMilestonePopup(int track, int theme, int reward);
  void SetDecoration(platform::Node* anim, bool run, bool restart);
  bool DoubleLabelExpired(int theme);
  void RefreshLabelsWhenDoubleEnded();
  // A boost label's text and the time left it was written for.
  struct BoostLabel {
    std::string text;
    double seconds = std::numeric_limits<double>::quiet_NaN();
    const platform::Node* label = nullptr;  // the label it was written to
    bool lastSecond = false;                // the text reads "00:00:01"
  };
  void RefreshBoostLabel(platform::Node* label, double seconds, BoostLabel& shown);
  void RefreshLvUp100(int business);

  static constexpr float kNotSet = std::numeric_limits<float>::quiet_NaN();  // never equal
  static constexpr PerBusiness<float> NotSet() {
    PerBusiness<float> a{};
    for (float& v : a) v = kNotSet;
    return a;
  }
  PerBusiness<float> beltSpeedSet_ = NotSet(), productSpeedSet_ = NotSet(), progressSet_ = NotSet();
  // The animation steps an automated row's speeds were last worked out from.
  static constexpr int kNoStep = std::numeric_limits<int>::min();
  PerBusiness<int> beltStepFor_ = [] {
    PerBusiness<int> a{};
    a.fill(kNoStep);
    return a;
  }();
  PerBusiness<int> productStepFor_ = beltStepFor_;
  PerBusiness<int8_t> progressMaxSet_ = [] {
    PerBusiness<int8_t> a{};
    a.fill(-1);
    return a;
  }();
  std::array<int64_t, kBusinessCount> countdownShown_{};  // whole seconds last written to the label
  static constexpr int64_t kSpeedShown = -2;              // the label shows a sub-second cycle's length
  std::array<float, kBusinessCount> speedShownFor_{};
  BoostLabel rocketShown_, doubleShown_;
  // Whether double profit ran at the last frame, per theme: its end refreshes the profit labels.
  std::array<bool, 2> doubleSeen_{};
  platform::BigInteger scratch_;
  mutable platform::BigInteger profitScratch_;  // one cycle's profit, every frame
  // One cycle's profit and the level and factors it was made from, per business.
  mutable std::array<model::CycleProfit, kBusinessCount> keptProfit_;
  int taskHintSubscription_ = 0, speedSubscription_ = 0;  // to SaveData::events()
  // The six boost times left, as the frame last read them.
  std::array<double, 6> boostLeft_{};
  // The top bar's income a second, worked out again once a second, not every frame.
  float incomeClock_ = 0;
  int incomeTheme_ = -1;
  std::string incomeShown_;
  void RefreshIncomeLabel(int theme, float dt);

  // Max mode's tripling pattern per business, kept while its level stays.
  std::array<model::MaxLevelWalk, kBusinessCount> maxWalk_;
  // The level-up price label's text and the price it was made from.
  std::array<std::string, kBusinessCount> priceShown_;
  std::array<platform::BigInteger, kBusinessCount> priceShownFor_;
  // What a row's x1/x10/x100 label was worked out from: while its level, count and cuts stay,
  // a purchase elsewhere leaves its price and label as they are and only compares the money.
  struct LabelledFor {
    int level = -1, count = 0;
    unsigned cuts = 0;
  };
  std::array<LabelledFor, kBusinessCount> labelledFor_{};
  NumberManager::Style priceNotation_ = NumberManager::Style::letters;  // of the texts in priceShown_
  // The last level-up price worked out for each row and mode (one, ten and a hundred levels,
  // anything else sharing the last place) and what it was worked out from: the refresh after
  // every purchase or change of mode prices the theme's other rows again for the same inputs.
  struct KeptPrice {
    int level = -1;
    int count = 0;
    unsigned discounts = 0;  // the manager cuts and half price, one bit each
    platform::BigInteger price;
  };
  static constexpr std::size_t kKeptCounts = 4;
  std::array<std::array<KeptPrice, kKeptCounts>, kBusinessCount> keptPrice_;
};
