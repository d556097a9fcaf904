/*
 * Tests how a finished video becomes a reward. A tag such as "UFO,1" sets one flag and ties the
 * request to the offer on screen at that moment; the completion event then pays the first flag
 * set, if that offer still stands, and clears the request. The order is therefore open the offer,
 * choose the tag, complete the video. Most tests raise the completion themselves, while the last
 * group goes through the real request with waits and a daily cap, both kept in the save.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "boosters/GiftManager.h"
#include "boosters/ToolManager.h"
#include "boosters/UFOManager.h"
#include "bridge/VexListener.h"
#include "bridge/VexManager.h"
#include "bridge/VexPlatform.h"
#include "economy/OffLineManager.h"
#include "persistence/SaveData.h"
#include "platform/LocalDateTime.h"
#include "platform/MemoryPreferenceStore.h"
#include "progression/AngelManager.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

using Reward = VexManager::Reward;

// The flags in table order: takeGift turntable timeTools0 timeTools1 rocket doubleProfit
// angelConfirm offline UFO0 UFO1 ADDia, as a text of 0 and 1.
std::string Flags(const VexManager& m) {
  std::string s;
  for (bool f : {m.takeGift, m.turntable, m.timeTools[0], m.timeTools[1], m.rocket, m.doubleProfit, m.angelConfirm,
                 m.offline, m.UFO[0], m.UFO[1], m.ADDia})
    s += f ? '1' : '0';
  return s;
}

// One zero for each flag in the order Flags writes them: nothing is requested.
constexpr const char* kNone = "00000000000";

class VideoDispatch : public GameFixture {
 protected:
  VexManager& videos() { return *VexManager::instance; }
  // Raises the event by the same route as the platform's callback, so whatever is subscribed to it
  // hears it, not just the dispatch.
  void Complete(int32_t code = 0) { VexListener::OnVideoAdsCompleted(code); }
  // The panel on which the tag's feature offers its video.
  static platform::Node* OfferPanel(const std::string& tag) {
    // Takes the text before the first comma, or the whole tag if it has none. The index is
    // dropped, as both time tools share a screen and both UFO offers share a panel.
    const std::string name = tag.substr(0, tag.find(','));
    UIManager& ui = *UIManager::instance;
    if (name == "takeGift") return GiftManager::instance->TakeSignInPanel;
    if (name == "turntable") return ui.UIPanel[static_cast<int>(UIType::turntable)];
    if (name == "timeTools") return ui.UIPanel[static_cast<int>(UIType::timeTools)];
    if (name == "rocket") return ToolManager::instance->rocketPanel;
    if (name == "doubleProfit") return ToolManager::instance->doublePanel;
    if (name == "angelConfirm") return AngelManager::instance->angelConfirmPanel;
    if (name == "offline") return OffLineManager::instance->offLineUI;
    if (name == "UFO") return UFOManager::instance->UFOPanel;
    if (name == "ADDia") return ui.GetDiaPanel;
    // An unknown name such as "Offline" has no panel, and the callers that may meet one check for
    // null.
    return nullptr;
  }
  // Shows the offer of the tag as its control would find it: screens through the screen stack,
  // popups by themselves.
  static void OpenOffer(const std::string& tag) {
    const std::string name = tag.substr(0, tag.find(','));
    UIManager& ui = *UIManager::instance;
    if (name == "turntable" || name == "timeTools") {
      // Going through the screen stack lets CloseOffer return to the screen that was there before.
      ui.SwitchUI(static_cast<int>(name == "turntable" ? UIType::turntable : UIType::timeTools));
      return;
    }
    // The day's gift is taken on its panel over the calendar.
    if (name == "takeGift") ui.SwitchUI(static_cast<int>(UIType::gift));
    if (platform::Node* panel = OfferPanel(tag)) panel->SetActive(true);
  }
  // Takes the offer away, as its close control or its other claim would.
  static void CloseOffer(const std::string& tag) {
    const std::string name = tag.substr(0, tag.find(','));
    if (name == "turntable" || name == "timeTools") {
      UIManager::instance->ReturnFormerUI();
      return;
    }
    // Undoes OpenOffer in reverse: first the panel, then the calendar screen beneath it.
    if (platform::Node* panel = OfferPanel(tag)) panel->SetActive(false);
    if (name == "takeGift") UIManager::instance->ReturnFormerUI();
  }
};

TEST_F(VideoDispatch, TagsSetExactlyTheirFlag) {
  Start();
  struct Case {
    const char* tag;
    const char* flags;
  };
  // The name must match exactly, including case and spaces, and the second piece must be a whole
  // number that fits 32 bits. For timeTools an index other than 0 means the second flag, so 7 and
  // -1 act like 1. A third piece, as in "offline,1,2", is ignored.
  const Case cases[] = {
      {"takeGift,0", "10000000000"},
      {"turntable,3", "01000000000"},
      {"timeTools,0", "00100000000"},
      {"timeTools,1", "00010000000"},
      {"timeTools,7", "00010000000"},
      {"timeTools,-1", "00010000000"},
      {"rocket,0", "00001000000"},
      {"doubleProfit,0", "00000100000"},
      {"angelConfirm,0", "00000010000"},
      {"offline,0", "00000001000"},
      {"UFO,0", "00000000100"},
      {"UFO,1", "00000000010"},
      {"ADDia,0", "00000000001"},
      {"offline,1,2", "00000001000"},
      {"Offline,0", kNone},
      {"ufo,1", kNone},
      {"offline", kNone},
      {"offline,", kNone},
      {"offline,x", kNone},
      {"offline, 1", kNone},
      {"offline,1 ", kNone},
      {",0", kNone},
      {"", kNone},
      {"rocket,99999999999", kNone},
      {" rocket,0", kNone},
      {"main,0", kNone},
  };
  for (const Case& c : cases) {
    // Without a flag set beforehand, a tag that is rejected but leaves the old request standing
    // would look the same as one that clears it.
    videos().ChooseADType("rocket,0");  // something set before, which every tag replaces
    videos().ChooseADType(c.tag);
    EXPECT_EQ(Flags(videos()), c.flags) << '"' << c.tag << '"';
  }
}

// What ChooseADType should leave, worked out independently of it.
std::string ExpectedFlags(const std::string& tag) {
  const auto comma = tag.find(',');
  if (comma == std::string::npos) return kNone;
  const std::string name = tag.substr(0, comma);
  std::string index = tag.substr(comma + 1);
  // Keeps the second piece only: "offline,1,2" gives "1".
  index = index.substr(0, index.find(','));
  const bool negative = !index.empty() && index[0] == '-';
  const std::string digits = negative ? index.substr(1) : index;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return kNone;
  // More than eleven digits could overflow stoll, so such a number is replaced by one that is
  // certainly outside 32 bits. The tags made in these tests stay below that length, so leading
  // zeros do not get in the way.
  const long long magnitude = digits.size() > 11 ? (1LL << 40) : std::stoll(digits);
  const long long value = negative ? -magnitude : magnitude;
  // The limits themselves are allowed: -2147483648 is accepted and 2147483648 is not.
  if (value < INT32_MIN || value > INT32_MAX) return kNone;
  std::string flags = kNone;
  // The position is the flag's place in the text. The two empty names hold the places of the
  // second timeTools flag and the second UFO flag, which are reached by adding one below.
  const char* names[] = {"takeGift",     "turntable", "timeTools", "", "rocket", "doubleProfit",
                         "angelConfirm", "offline",   "UFO",       "", "ADDia"};
  for (int i = 0; i < 11; ++i) {
    if (names[i][0] == '\0' || name != names[i]) continue;
    // For "timeTools,7" the name is found at 2, and the index other than 0 moves the mark to 3.
    // For "rocket,7" the index changes nothing.
    const bool second = (name == "timeTools" || name == "UFO") && value != 0;
    flags[i + (second ? 1 : 0)] = '1';
  }
  return flags;
}

TEST_F(VideoDispatch, RandomTagsSetWhatTheTableSaysAndNeverMoreThanOneFlag) {
  Start();
  // The fixed seed gives the same 5000 tags on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  const char* names[] = {"takeGift",     "turntable", "timeTools", "rocket", "doubleProfit",
                         "angelConfirm", "offline",   "UFO",       "ADDia",  "Offline",
                         "ufo",          "",          "main",      "rocket "};
  // Holds both sides of the 32 bit limit, a leading zero, which is accepted, and a plus sign,
  // which is not.
  const char* indices[] = {"0", "1", "7", "-1", "", " 1", "x", "2147483647", "2147483648", "-2147483648", "01", "+1"};
  // Commas, signs, spaces and digits come up often enough to form near misses, and the last byte
  // lies outside ASCII.
  const std::string junk = ",- 0123456789aZ\xe4";
  for (int round = 0; round < 5000; ++round) {
    std::string tag;
    // About one tag in eight is pure noise. The others join a known or nearly known name with up
    // to three indices, which reaches the accepted forms far more often.
    if (rng() % 8 == 0) {
      // Wholly random text.
      const int n = static_cast<int>(rng() % 12);
      for (int i = 0; i < n; ++i) tag += junk[rng() % junk.size()];
    } else {
      tag = names[rng() % std::size(names)];
      const int pieces = static_cast<int>(rng() % 4);
      for (int p = 0; p < pieces; ++p) tag += std::string(",") + indices[rng() % std::size(indices)];
    }
    videos().ChooseADType(tag);
    const std::string flags = Flags(videos());
    ASSERT_EQ(flags, ExpectedFlags(tag)) << '"' << tag << '"';
    ASSERT_LE(std::count(flags.begin(), flags.end(), '1'), 1);
  }
}

TEST_F(VideoDispatch, EachTagPaysItsOwnFeature) {
  Start();
  struct Case {
    const char* tag;
    Reward reward;
  };
  const Case cases[] = {
      {"takeGift,0", Reward::takeGift},
      {"turntable,0", Reward::turntable},
      {"timeTools,0", Reward::halfPrice},
      {"timeTools,1", Reward::timeMoney},
      {"timeTools,7", Reward::timeMoney},
      {"rocket,0", Reward::rocket},
      {"doubleProfit,0", Reward::doubleProfit},
      {"angelConfirm,0", Reward::angel},
      {"offline,0", Reward::offline},
      {"UFO,0", Reward::ufoMoney},
      {"UFO,1", Reward::ufoDia},
      {"ADDia,0", Reward::dia},
      {"Offline,0", Reward::none},
  };
  for (const Case& c : cases) {
    // The offer has to be open before the tag is chosen, because the request remembers the showing
    // it came from.
    OpenOffer(c.tag);
    videos().ChooseADType(c.tag);
    Complete();
    // The completion also sets lastPaid when it pays nothing, so "Offline,0" reads none here and
    // not the reward of the case before.
    EXPECT_EQ(videos().lastPaid, c.reward) << c.tag;
    EXPECT_EQ(Flags(videos()), kNone) << c.tag;
    CloseOffer(c.tag);
  }
}

// Every tag, its offer kept, taken away, replaced by a new showing, or never shown: a video
// pays only the offer it was asked from, and only while that offer stands.
TEST_F(VideoDispatch, AVideoPaysOnlyTheOfferItWasAskedFromWhileItStands) {
  Start();
  struct Case {
    const char* tag;
    Reward reward;
  };
  const Case tags[] = {
      {"takeGift,0", Reward::takeGift},   {"turntable,0", Reward::turntable}, {"timeTools,0", Reward::halfPrice},
      {"timeTools,1", Reward::timeMoney}, {"rocket,0", Reward::rocket},       {"doubleProfit,0", Reward::doubleProfit},
      {"angelConfirm,0", Reward::angel},  {"offline,0", Reward::offline},     {"UFO,0", Reward::ufoMoney},
      {"UFO,1", Reward::ufoDia},          {"ADDia,0", Reward::dia},
  };
  // What happens to the offer between the request and the end of its video.
  enum class Meanwhile { kept, closed, replaced, neverShown };
  const struct {
    Meanwhile what;
    const char* name;
  } ways[] = {{Meanwhile::kept, "kept"},
              {Meanwhile::closed, "closed"},
              {Meanwhile::replaced, "closed and shown again"},
              {Meanwhile::neverShown, "never shown"}};
  for (const Case& c : tags) {
    for (const auto& w : ways) {
      if (w.what != Meanwhile::neverShown) OpenOffer(c.tag);
      // Checks the starting point, so that a panel left open by the previous round cannot pass for
      // a fresh showing.
      ASSERT_EQ(OfferPanel(c.tag)->activeInHierarchy(), w.what != Meanwhile::neverShown) << c.tag;
      videos().ChooseADType(c.tag);
      if (w.what == Meanwhile::closed || w.what == Meanwhile::replaced) CloseOffer(c.tag);
      // The panel is visible again when the video ends, yet this is a new showing. A dispatch that
      // only looked at visibility would pay here.
      if (w.what == Meanwhile::replaced) OpenOffer(c.tag);
      // The count runs on through the whole test, so only its change says whether this video paid.
      const int paid = videos().paidCount;
      Complete();
      const bool pays = w.what == Meanwhile::kept;
      EXPECT_EQ(videos().lastPaid, pays ? c.reward : Reward::none) << c.tag << ", offer " << w.name;
      EXPECT_EQ(videos().paidCount, paid + (pays ? 1 : 0)) << c.tag << ", offer " << w.name;
      EXPECT_EQ(Flags(videos()), kNone) << "the request is gone either way";
      // Some rewards close their own panel. Closing a second time would step the screen stack back
      // too far.
      if (OfferPanel(c.tag)->activeSelf()) CloseOffer(c.tag);
    }
  }
}

// What the rewards of the boosters leave in the store, as one text.
std::string RewardState() {
  // Joins the money, the dia and the four end times, so that a change in any of them makes the
  // texts differ.
  std::string s = SaveData::GetPlayerMoney(0) + " dia " + std::to_string(SaveData::GetPlayerDia());
  for (const platform::LocalDateTime& t : {SaveData::GetBusinessSpeedTime(0), SaveData::GetBusinessProfitTime(0),
                                           SaveData::GetBusinessHalfPriceTime(0), SaveData::GetTurnTableOverTime()})
    for (int32_t v : platform::ToArray(t)) s += " " + std::to_string(v);
  return s;
}

TEST_F(VideoDispatch, EveryRewardReachesTheStoreOnceHoweverOftenTheVideoCompletes) {
  for (const char* tag : {"rocket,0", "doubleProfit,0", "timeTools,0", "timeTools,1", "turntable,0", "ADDia,0"}) {
    std::string untouched, once, twice;
    // Each count starts from the same fresh save. Zero completions is the baseline, which shows
    // that a single one changed something.
    for (int completions : {0, 1, 2}) {
      // A new store is needed for each run; the reward of the last one would otherwise carry over
      // through the restart.
      store = std::make_shared<platform::MemoryPreferenceStore>();
      // Business 1 automated at level 5, so that time-based rewards are worth something.
      store->SetInt("business1", 5);
      store->SetInt("business1id0", 1);
      Restart();
      // The time tools price their 30 minutes when their screen opens, as the player sees it.
      OpenOffer(tag);
      videos().ChooseADType(tag);
      for (int i = 0; i < completions; ++i) Complete();
      (completions == 0 ? untouched : completions == 1 ? once : twice) = RewardState();
    }
    // Without this check a tag that never pays would pass, since paying nothing twice also looks
    // like paying once.
    EXPECT_NE(once, untouched) << tag << " paid nothing";
    EXPECT_EQ(twice, once) << tag << " paid twice";
  }
}

TEST_F(VideoDispatch, OnlyTheFirstFlagInTableOrderIsServed) {
  Start();
  OpenOffer("offline,0");
  videos().ChooseADType("offline,0");
  // A tag sets one flag at most, so the further ones are set by hand. Both come after offline in
  // the table and must be dropped, not paid by this video or kept for the next.
  videos().UFO[0] = true;
  videos().ADDia = true;
  Complete();
  EXPECT_EQ(videos().lastPaid, Reward::offline);
  EXPECT_EQ(videos().paidCount, 1);
}

TEST_F(VideoDispatch, OneVideoPaysOnce) {
  Start();
  OpenOffer("turntable,0");
  videos().ChooseADType("turntable,0");
  Complete();
  Complete();
  EXPECT_EQ(videos().paidCount, 1) << "a duplicated completion pays the wheel a second spin";
  // The second completion finds no request: the count stays at 1 and lastPaid goes back to none.
  EXPECT_EQ(videos().lastPaid, Reward::none);
}

TEST_F(VideoDispatch, ACompletionWithNoRequestPaysNothingAndAFailureCodeStillPays) {
  store->SetInt("PlayerDia", 3);
  Start();
  Complete(0);
  EXPECT_EQ(videos().paidCount, 0);
  UIManager::instance->ShowGetDiaPanel();
  videos().ChooseADType("ADDia,0");
  // The code is not taken as a reason to withhold the reward: 3 + 5 gives 8.
  Complete(-1);
  EXPECT_EQ(SaveData::GetPlayerDia(), 8);
}

TEST_F(VideoDispatch, DiaRewardPlaysTheStateOfTheScreenShape) {
  struct Case {
    int width;
    int height;
    bool onMain;
    const char* state;
  };
  // The special states belong to the main screen at ratios near 16:9 and 4:3. A taller screen, or
  // another screen of the game, takes the general one.
  const Case cases[] = {
      {1080, 1920, true, "DiaAnim1314"}, {1536, 2048, true, "DiaAnim1756"}, {1080, 2340, true, "DiaAnim"},
      {1080, 1920, false, "DiaAnim"},    {1536, 2048, false, "DiaAnim"},
  };
  for (const Case& c : cases) {
    options.screenWidth = c.width;
    options.screenHeight = c.height;
    // The store carries over from case to case, so the balance is cleared to make each end at
    // exactly 5.
    store->SetInt("PlayerDia", 0);
    Restart();
    if (!c.onMain) UIManager::instance->SwitchUI(static_cast<int>(UIType::timeTools));
    UIManager::instance->ShowGetDiaPanel();
    videos().ChooseADType("ADDia,0");
    Complete();
    EXPECT_FALSE(game->IsShown("getDia")) << c.state;
    ASSERT_TRUE(game->IsShown("diaAnim"));
    EXPECT_EQ(game->Find("diaAnim")->animator()->state, c.state) << c.width << "x" << c.height;
    EXPECT_EQ(SaveData::GetPlayerDia(), 5);
  }
  // A height of zero must be caught before the ratio is formed.
  EXPECT_EQ(VexManager::DiaAnimState(UIType::main, 1080, 0), "DiaAnim") << "no screen, no division";
}

TEST_F(VideoDispatch, GetDiaPanelsVideoButtonGivesFiveDiaWithTheAnimation) {
  store->SetInt("PlayerDia", 2);
  Start();
  UIManager::instance->ShowGetDiaPanel();
  ASSERT_TRUE(game->Click("getDia/card/watch"));
  // The whole chain, from the request through the completion to the payment, runs inside the
  // click: 2 + 5 is 7.
  EXPECT_EQ(SaveData::GetPlayerDia(), 7) << "the host's video completes before the click returns";
  EXPECT_FALSE(game->IsShown("getDia"));
  EXPECT_TRUE(game->IsShown("diaAnim"));
  EXPECT_EQ(game->Text("main/counters/diaChip/dia"), "7");
  game->Advance(1.5);
  EXPECT_FALSE(game->IsShown("diaAnim")) << "the reward moment ends by itself";
}

TEST_F(VideoDispatch, WithoutAReadyVideoTheToastSaysWhyAndTheRequestWaits) {
  // On this platform no video is ready in the test, unlike on the host, where it completes at
  // once.
  options.nativePlatform = "ios";
  options.systemLanguage = "English";
  Start();
  videos().ChooseADType("rocket,0");
  videos().ShowAD();
  EXPECT_EQ(game->Text("toast/text"), "Network is poor, please try again later");
  // The flag stays set, since only a completion or another tag takes the request away.
  EXPECT_TRUE(videos().rocket);
  EXPECT_EQ(videos().paidCount, 0);
}

TEST_F(VideoDispatch, TheSubscriptionLastsAsLongAsTheDispatch) {
  // Counted before the start, because the event is static and may already have subscribers of its
  // own.
  const std::size_t before = VexListener::VideoAdsCompletedEvent.Count();
  Start();
  // The dispatch's subscription and the statistics' count of videos watched.
  EXPECT_EQ(VexListener::VideoAdsCompletedEvent.Count(), before + 2);
  // Destroying the game must remove both handlers. One left behind would be called with a dead
  // object by the completion below.
  game.reset();
  EXPECT_EQ(VexListener::VideoAdsCompletedEvent.Count(), before);
  EXPECT_EQ(VexManager::instance, nullptr);
  Complete();  // reaches nobody, frees nothing twice
}

TEST_F(VideoDispatch, UnknownPlatformStopsStartUp) {
  options.nativePlatform = "windows";
  EXPECT_THROW(Start(), std::invalid_argument);
  // The refused name leaves the host's platform in place, so the tests that follow are not
  // affected.
  EXPECT_EQ(VexPlatform::Current(), VexPlatform::Kind::host);
}

}  // namespace

namespace {

// With the window's limits each reward waits after its video and the day has a cap; a clock
// set back ends a wait. Without them (tests, headless commands) every request is answered.
class VideoLimits : public VideoDispatch {
 protected:
  // Asks for a video for the tag; true when it paid.
  bool Watch(const char* tag) {
    const int before = videos().paidCount;
    OpenOffer(tag);  // a video pays only the offer it was asked from
    // From here the request takes the real route, where the limits are applied; the host completes
    // an allowed video inside ShowAD.
    videos().ChooseADType(tag);
    videos().ShowAD();
    // A refused request leaves its offer open and a paid one may have closed it, so the panel is
    // closed only if it is still up. The next showing is then a new one.
    if (OfferPanel(tag) && OfferPanel(tag)->activeSelf()) CloseOffer(tag);
    return videos().paidCount == before + 1;
  }
};

TEST_F(VideoLimits, EachRewardWaitsAfterItsVideo) {
  options.videoLimits = true;
  SkipWelcome();
  Start();
  const struct {
    const char* tag;
    double wait;
  } cases[] = {{"timeTools,1", VexManager::kVideoCooldownSeconds}, {"ADDia,0", VexManager::kDiaVideoCooldownSeconds}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_TRUE(Watch(c.tag));
    EXPECT_FALSE(Watch(c.tag)) << "at once again";
    // One second short of the wait is refused, and the full wait is enough. The refused tries in
    // between do not start the wait again, or the last request would fail too.
    clock->Advance(c.wait - 1);
    EXPECT_FALSE(Watch(c.tag)) << "a second early";
    clock->Advance(1);
    EXPECT_TRUE(Watch(c.tag));
  }
  // Another reward's wait is its own.
  EXPECT_TRUE(Watch("UFO,0"));
  // The clock now reads earlier than the last UFO video. Measured plainly, the wait would last
  // until the clock caught up again.
  clock->Set(platform::AddHours(kStart, -5));
  EXPECT_TRUE(Watch("UFO,0")) << "a clock set back ends the wait";
}

TEST_F(VideoLimits, TheDayHasACap) {
  options.videoLimits = true;
  SkipWelcome();
  Start();
  // Starting at midnight gives the requests the whole day to fit into before the count starts
  // afresh.
  clock->Set({2026, 3, 1, 0, 0, 0});
  int paid = 0;
  for (int i = 0; i < VexManager::kVideosPerDay + 5; ++i) {
    // Moving on by the full wait each time leaves the daily cap as the only ground for refusal, so
    // the last five requests are the ones that fail.
    clock->Advance(VexManager::kDiaVideoCooldownSeconds);
    paid += Watch("ADDia,0") ? 1 : 0;
  }
  EXPECT_EQ(paid, VexManager::kVideosPerDay);
  clock->Set({2026, 3, 2, 0, 0, 1});
  EXPECT_TRUE(Watch("ADDia,0")) << "a new day";
  // The limits are kept in the save: a restart does not lift them.
  Restart();
  // The clock is not moved after the video just paid, so the wait read back from the save refuses
  // this one.
  EXPECT_FALSE(Watch("ADDia,0"));
}

TEST_F(VideoLimits, WithoutLimitsEveryRequestIsAnswered) {
  SkipWelcome();
  Start();
  // The limits option is left at its default, and the clock stands still between requests, so
  // either limit would show up here if it applied.
  for (int i = 0; i < VexManager::kVideosPerDay + 5; ++i) EXPECT_TRUE(Watch("timeTools,1"));
}

}  // namespace
