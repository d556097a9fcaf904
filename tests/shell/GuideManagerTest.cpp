#include <gtest/gtest.h>

#include <string>

#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class Tutorial : public GameFixture {
 protected:
  GuideManager& guide() { return *GuideManager::instance; }
  bool StepShown(int step) { return game->IsShown("main/guide/" + std::to_string(step)) || TopStepShown(step); }
  // Steps shown over another screen move the dark layer to the top level.
  bool TopStepShown(int step) { return game->IsShown("guide/" + std::to_string(step)); }
  bool Done(int step) { return SaveData::GetGuideStepSituation(step) == 1; }
  void Credit(int64_t cash) { CalculationManager::instance->CalculateMoney(platform::BigInteger(cash), 0); }
  // A tap where the player sees the node: whatever is topmost there answers.
  bool TapOn(platform::Node* n) {
    if (!n) return false;
    const platform::Placement p = platform::Place(*n, game->canvasWidth(), game->canvasHeight());
    return game->Tap(p.cx, p.cy);
  }
  bool TapOn(const std::string& path) { return TapOn(game->Find(path)); }
  // A step that just opened takes no tap for a moment.
  void Settle() { game->Advance(GuideManager::kSettleSeconds + 0.1); }
  void MarkDone(std::initializer_list<int> steps) {
    for (int s : steps) store->SetInt("GuideStepSituation" + std::to_string(s), 1);
  }
  // A returning player: the screens that greet them (the day's gift) are closed.
  Game& Play() {
    Start();
    while (UIManager::instance->nowUIType != UIType::main) UIManager::instance->ReturnFormerUI();
    return *game;
  }
  Game& PlayAgain() {
    game.reset();
    return Play();
  }
  // Closes whatever screens and panels the last tap opened.
  void BackToMain() {
    while (UIManager::instance->nowUIType != UIType::main) UIManager::instance->ReturnFormerUI();
    if (guide().ShownStep() >= 0) return;
    for (platform::Node* p : UIManager::instance->mainPanelChildPanel) platform::SetActive(p, false);
  }
  // Scrolls the city's list so that row b is in view, as a player's drag would.
  void ScrollToRow(int b) {
    platform::Node* view = game->Find("main/list/0");
    platform::ScrollBy(*view, -100000);
    platform::ScrollBy(*view, 440.f * static_cast<float>(b));
  }
  // Taps the fast-food stand, wherever the tutorial holds it, and lets its cycle finish and
  // the money arrive.
  void Cook() {
    TapOn(guide().guideObj[1]->FindChild("tap"));
    game->Advance(1.2);
  }
};

struct Home {
  platform::Node* parent;
  int index;
  platform::Vec2 position;
  platform::Vec2 scale;
};

Home HomeOf(platform::Node* n) { return {n->parent(), n->GetSiblingIndex(), n->position, n->scale}; }

void ExpectAtHome(platform::Node* n, const Home& h) {
  EXPECT_EQ(n->parent(), h.parent);
  EXPECT_EQ(n->GetSiblingIndex(), h.index);
  EXPECT_FLOAT_EQ(n->position.x, h.position.x);
  EXPECT_FLOAT_EQ(n->position.y, h.position.y);
  EXPECT_FLOAT_EQ(n->scale.x, h.scale.x);
  EXPECT_FLOAT_EQ(n->scale.y, h.scale.y);
}

}  // namespace

TEST_F(Tutorial, FreshInstallOpensTheFirstStepAndMarksTheMenuStepDone) {
  Start();
  EXPECT_TRUE(StepShown(0));
  EXPECT_TRUE(guide().PanelShown());
  EXPECT_TRUE(Done(4)) << "a player who leaves now finds the menu animation running";
  EXPECT_FALSE(Done(0));
  EXPECT_FALSE(UIManager::instance->MainPanelChildClose());
  EXPECT_EQ(game->Text("main/guide/0/bubble/text"), "欢迎来到时代大亨！从一家小快餐厅开始，建立你的商业帝国。");
}

TEST_F(Tutorial, StepsSpeakEnglishToo) {
  options.systemLanguage = "English";
  Start();
  EXPECT_EQ(game->Text("main/guide/0/bubble/ok/label"), "Start");
  EXPECT_NE(game->Text("main/guide/0/bubble/text").find("Welcome"), std::string::npos);
  for (int step = 0; step < GuideManager::kStepCount; ++step)
    EXPECT_FALSE(game->Text("main/guide/" + std::to_string(step) + "/bubble/text").empty()) << step;
}

// The whole tutorial as a new player meets it, tap by tap, from the welcome to the first
// angel exchange. Where waiting for earnings would take hours, the cash is credited as the
// businesses would earn it.
TEST_F(Tutorial, ANewPlayerIsLedFromTheFirstTapToTheFirstAngelExchange) {
  Start();
  ASSERT_TRUE(TapOn("main/guide/0/bubble/ok"));
  EXPECT_TRUE(Done(0));
  ASSERT_TRUE(StepShown(1));
  platform::Node* row = game->Find("main/guide/1/0");
  ASSERT_NE(row, nullptr) << "the stand is lifted above the dark layer";
  Settle();
  EXPECT_FALSE(TapOn("main/list/0/business/1/unlock")) << "the rest lies under the dark layer";
  for (int i = 0; i < 30 && StepShown(1); ++i) Cook();
  ASSERT_TRUE(StepShown(2)) << "step 2 follows once the level-up is affordable";
  EXPECT_TRUE(Done(1));
  EXPECT_NE(game->Find("main/guide/2/levelUp"), nullptr);

  const int level = SaveData::GetBusinessLevel(0);
  Settle();
  ASSERT_TRUE(TapOn("main/guide/2/levelUp"));
  EXPECT_EQ(SaveData::GetBusinessLevel(0), level + 1);
  EXPECT_TRUE(Done(2));
  ASSERT_TRUE(StepShown(3));

  Settle();
  ASSERT_TRUE(TapOn(game->Find("main/guide/3/0/tap")));
  EXPECT_TRUE(Done(3));
  ASSERT_TRUE(StepShown(4));
  EXPECT_FLOAT_EQ(guide().menuAnim->animator()->speed(), 0) << "the menu waits still until its step";

  Settle();
  ASSERT_TRUE(TapOn("main/guide/4/menu"));
  EXPECT_FALSE(guide().PanelShown());
  EXPECT_TRUE(game->IsShown("main/menu")) << "the menu opens once the step has let go of its button";
  EXPECT_FLOAT_EQ(guide().menuAnim->animator()->speed(), 1);
  EXPECT_EQ(game->Find("main/bottom/menu")->parent(), game->Find("main/bottom"));
  EXPECT_EQ(game->Find("main/list/0/business/0")->parent(), game->Find("main/list/0/business"));
  ASSERT_TRUE(TapOn("main/menu/card/close"));

  // Cooking on, the second business becomes affordable: it is shown and unlocked.
  for (int i = 0; i < 80 && !StepShown(6); ++i) Cook();
  ASSERT_TRUE(StepShown(6));
  EXPECT_FLOAT_EQ(game->Find("main/list/0")->scrollView()->verticalPosition, 1);
  Settle();
  ASSERT_TRUE(TapOn("main/guide/6/unlock"));
  EXPECT_EQ(SaveData::GetBusinessLevel(1), 1);
  EXPECT_TRUE(Done(6));

  // Then the tasks, uncovered for their step.
  ASSERT_TRUE(StepShown(7));
  EXPECT_FALSE(guide().taskLockPanel->activeSelf());
  Settle();
  ASSERT_TRUE(TapOn("main/guide/7/task"));
  EXPECT_TRUE(Done(7));
  EXPECT_TRUE(game->IsShown("task"));
  BackToMain();
  EXPECT_FALSE(guide().PanelShown());

  // Earnings enough for a manager light the manager hint: the managers screen opens on the
  // first one, hired with a tap.
  Credit(20'000);
  ASSERT_TRUE(TopStepShown(5));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::manager);
  Settle();
  ASSERT_TRUE(TapOn(guide().guideObj[5]));
  EXPECT_EQ(SaveData::GetManagerState(0, 0), 1) << "the stand runs by itself now";
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
  EXPECT_FALSE(guide().PanelShown());

  // Each of the next businesses introduces a booster: unlock it, tap what the step shows.
  const struct {
    int business, step;
    const char* lifted;
  } boosters[] = {{2, 8, "double"}, {3, 9, "timeTools"}, {4, 10, "turntable"}, {5, 11, "rocket"}, {6, 12, "goldBuff"}};
  for (const auto& b : boosters) {
    SCOPED_TRACE(b.step);
    const std::string unlock = "main/list/0/business/" + std::to_string(b.business) + "/unlock";
    ScrollToRow(b.business);
    Credit(5'000'000);
    ASSERT_TRUE(TapOn(unlock)) << "the unlock button is reachable";
    EXPECT_EQ(SaveData::GetBusinessLevel(b.business), 1);
    ASSERT_TRUE(StepShown(b.step));
    EXPECT_TRUE(Done(b.step)) << "feature steps are stored when they open";
    const std::string lifted = "main/guide/" + std::to_string(b.step) + "/" + b.lifted;
    ASSERT_NE(game->Find(lifted), nullptr);
    EXPECT_FALSE(game->Find(lifted + "/lock")->activeSelf());
    Settle();
    ASSERT_TRUE(TapOn(lifted));
    EXPECT_FALSE(guide().PanelShown());
    EXPECT_EQ(guide().guideObj[static_cast<std::size_t>(b.step)]->Path().rfind("main/guide", 0), std::string::npos);
    BackToMain();
  }
  for (platform::Node* cover :
       {guide().taskLockPanel, guide().doubleLockPanel, guide().skipLockPanel[0], guide().skipLockPanel[1],
        guide().turntableLockPanel, guide().rocketLockPanel, guide().goldLockPanel[0], guide().goldLockPanel[1]})
    EXPECT_FALSE(cover->activeSelf()) << cover->Path();
  ASSERT_TRUE(guide().angelLockPanel->activeSelf()) << "angels still wait for their step";
  EXPECT_TRUE(guide().mapLockPanel->activeSelf());
  ASSERT_TRUE(TapOn(guide().angelLockPanel));
  EXPECT_EQ(game->Text("toast/text"), "未解锁：所有产业解锁后开放") << "the lock says what opens it";

  // The last businesses of the city; a fortune later, angels can be claimed.
  for (int b = 7; b < 10; ++b) {
    ScrollToRow(b);
    Credit(1'000'000'000'000LL);
    ASSERT_TRUE(TapOn("main/list/0/business/" + std::to_string(b) + "/unlock")) << b;
  }
  for (int i = 0; i < 10 && !StepShown(13); ++i) {
    Credit(1'000'000'000'000'000LL);
    game->Advance(0.5);
  }
  ASSERT_TRUE(StepShown(13));
  EXPECT_FALSE(guide().angelLockPanel->activeSelf());
  Settle();
  ASSERT_TRUE(TapOn("main/guide/13/angel"));
  EXPECT_TRUE(Done(13));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::angel);

  // The angel screen explains its reset, then the exchange flies the angels in.
  ASSERT_TRUE(TopStepShown(15));
  Settle();
  ASSERT_TRUE(TapOn(guide().guideObj[15]));
  EXPECT_TRUE(Done(15));
  EXPECT_EQ(guide().guidePanel->parent(), game->Find("main"));
  ASSERT_TRUE(game->IsShown("angelConfirm"));
  ASSERT_TRUE(TapOn("angelConfirm/card/claim"));
  EXPECT_EQ(SaveData::GetReviveTimes(0), 1);
  for (int i = 0; i < 10 && !StepShown(16); ++i) game->Advance(0.5);
  ASSERT_TRUE(StepShown(16));
  EXPECT_FALSE(Done(16));
  Settle();
  ASSERT_TRUE(TapOn("main/guide/16/bubble/ok"));
  EXPECT_TRUE(Done(16));
  EXPECT_FALSE(guide().PanelShown());
  for (int step : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}) EXPECT_TRUE(Done(step)) << step;
}

// The map step follows the angels' once the cash passes 10^14, and only above it.
TEST_F(Tutorial, TheMapStepOpensAboveTheMapMoney) {
  MarkDone({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  Play();
  store->SetString("PlayerMoney0", "0");
  Credit(100'000'000'000'000LL);
  EXPECT_FALSE(StepShown(14)) << "exactly 10^14 is not above it";
  Credit(1);
  ASSERT_TRUE(StepShown(14));
  EXPECT_FALSE(guide().mapLockPanel->activeSelf());
  Settle();
  ASSERT_TRUE(TapOn("main/guide/14/theme"));
  EXPECT_TRUE(Done(14));
  EXPECT_FALSE(guide().PanelShown());
}

TEST_F(Tutorial, StepTwoAlsoFollowsGuide2AndTheWaitingCheckRunsEachFrame) {
  Start();
  guide().CloseGuide(0);
  ASSERT_TRUE(StepShown(1));
  guide().Guide2();
  EXPECT_TRUE(StepShown(1)) << "the level-up it points at cannot be used yet";
  Credit(5);
  game->Advance(0.1);
  guide().Guide2();
  EXPECT_TRUE(StepShown(2));
  // Nothing waits any more: earning more changes nothing.
  Credit(10);
  game->Advance(0.1);
  EXPECT_TRUE(StepShown(2));
}

TEST_F(Tutorial, LockCoversSayLockedAndFinishedFeaturesAreNeverCovered) {
  Start();
  for (const char* entry : {"main/bottom/task", "main/boostBar/double", "main/boostBar/rocket",
                            "main/boostBar/goldBuff", "main/side/timeTools", "main/side/turntable"}) {
    SCOPED_TRACE(entry);
    platform::Node* cover = game->Find(std::string(entry) + "/lock");
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->activeSelf());
  }
  guide().CloseGuide(0);
  Credit(5);  // the level-up step 1 leads to can be used
  guide().Guide2();
  guide().CloseGuide(2);
  guide().CloseGuide(3);  // the chain: steps 3 and 4 close, nothing shown
  guide().CloseGuide(4);
  ASSERT_FALSE(guide().PanelShown());
  ASSERT_TRUE(TapOn("main/bottom/task"));
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "未解锁：解锁饮品店后开放") << "the lock says what opens it";
  EXPECT_FALSE(game->IsShown("task")) << "the covered entry does not open";
}

// Covers are put on at creation only for unfinished steps; those of finished steps start
// hidden and stay so across restarts.
TEST_F(Tutorial, FinishedStepsStayUncoveredAfterARestart) {
  MarkDone({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  Play();
  EXPECT_FALSE(StepShown(0));
  for (const char* cover : {"main/bottom/task/lock", "main/boostBar/double/lock", "main/boostBar/rocket/lock",
                            "main/boostBar/goldBuff/lock", "main/menu/card/exchange/lock", "main/side/timeTools/lock",
                            "main/menu/card/timeTools/lock", "main/side/turntable/lock", "main/bottom/angel/lock",
                            "main/bottom/theme/lock"}) {
    platform::Node* n = game->Find(cover);
    ASSERT_NE(n, nullptr) << cover;
    EXPECT_FALSE(n->activeSelf()) << cover;
  }
  EXPECT_TRUE(game->IsShown("main/boostBar/double/time"));
  EXPECT_FLOAT_EQ(game->Find("main/boostBar/double/icon")->animator()->speed(), 1);
}

TEST_F(Tutorial, StoredStepsAreNeverShownAgain) {
  Start();
  guide().CloseGuide(0);
  EXPECT_TRUE(Done(0));
  Restart();
  EXPECT_FALSE(guide().PanelShown()) << "a returning player is not welcomed again";
  EXPECT_EQ(guide().ShownStep(), -1);
  // A stored feature step does not open again.
  MarkDone({6, 8});
  PlayAgain();
  guide().Guide8();
  EXPECT_FALSE(guide().PanelShown());
}

TEST_F(Tutorial, ClosingAnyStepRelocksWhatIsStillToCome) {
  MarkDone({0, 1, 2, 3, 4, 6});
  Play();
  platform::Node* rocket = game->Find("main/boostBar/rocket/lock");
  rocket->SetActive(false);  // another component showed the rocket meanwhile
  guide().ShowGuide(8);
  EXPECT_FALSE(guide().doubleLockPanel->activeSelf());
  EXPECT_TRUE(guide().doubleBtnTime->activeInHierarchy());
  guide().Click8();
  EXPECT_TRUE(Done(8));
  EXPECT_TRUE(rocket->activeSelf());
  EXPECT_FALSE(guide().doubleLockPanel->activeSelf());
}

TEST_F(Tutorial, UnlockingStepEightRestartsTheDoubleButtonAndShowsItsCountdown) {
  MarkDone({0, 1, 2, 3, 4, 6});
  Play();
  EXPECT_FLOAT_EQ(game->Find("main/boostBar/double/icon")->animator()->speed(), 0);
  EXPECT_FALSE(game->IsShown("main/boostBar/double/time"));
  guide().UnlockGuidedBtn(8);
  EXPECT_FLOAT_EQ(game->Find("main/boostBar/double/icon")->animator()->speed(), 1);
  EXPECT_TRUE(game->IsShown("main/boostBar/double/time"));
}

TEST_F(Tutorial, TheLastStepIsStoredOnlyWhenItCloses) {
  MarkDone({0});
  Play();
  guide().ShowGuide(16);
  EXPECT_TRUE(StepShown(16));
  EXPECT_FALSE(Done(16));
  Settle();
  ASSERT_TRUE(TapOn("main/guide/16/bubble/ok"));
  EXPECT_TRUE(Done(16));
  EXPECT_FALSE(guide().PanelShown());
}

// Every step that lifts a control gives it back exactly where it lived, whichever way the
// step ends: its control, or the control vanishing under it.
TEST_F(Tutorial, EveryLiftedControlGoesBackToItsParentAndPlace) {
  enum class End { Control, Hidden };
  for (End end : {End::Control, End::Hidden}) {
    for (int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) {
      SCOPED_TRACE("step " + std::to_string(step) + " ending " + std::to_string(static_cast<int>(end)));
      store = std::make_shared<platform::MemoryPreferenceStore>();
      for (int before = 0; before < std::min(step, 5); ++before) MarkDone({before});
      if (step >= 8) MarkDone({6});
      PlayAgain();
      if (step == 5) UIManager::instance->SwitchUI(26);   // the managers screen lays its rows out
      if (step == 15) UIManager::instance->SwitchUI(19);  // the reset lives on the angel screen
      platform::Node* obj = guide().guideObj[static_cast<std::size_t>(step)];
      ASSERT_NE(obj, nullptr);
      obj->SetActive(true);  // entries of features not in the scene are hidden; show them here
      // A step opens only on a control that can be used (step 1 leads to the level-up).
      for (platform::Node* usable : {obj, guide().guideObj[2]})
        if (usable->button()) usable->button()->interactable = true;
      const Home home = HomeOf(obj);
      const platform::Rect seen = platform::Place(*obj, game->canvasWidth(), game->canvasHeight()).rect;
      guide().ShowGuide(step);
      ASSERT_EQ(guide().ShownStep(), step);
      ASSERT_NE(obj->parent(), home.parent);
      const platform::Rect lifted = platform::Place(*obj, game->canvasWidth(), game->canvasHeight()).rect;
      EXPECT_NEAR(lifted.x, seen.x, 0.01) << "lifted in place";
      EXPECT_NEAR(lifted.y, seen.y, 0.01);
      EXPECT_NEAR(lifted.w, seen.w, 0.01);
      switch (end) {
        case End::Control:
          if (step <= 3) {
            // The first steps end by what the control does, not by a tap on the dark.
            if (step == 1) guide().Guide2();
            if (step == 2) guide().Guide3();
            if (step == 3) guide().Click();
          } else {
            ASSERT_TRUE(obj->button()) << "the lifted control answers";
            obj->button()->onClick();
          }
          break;
        case End::Hidden:
          obj->SetActive(false);
          game->Frame(Game::kFrameTime);
          obj->SetActive(true);
          break;
      }
      EXPECT_NE(guide().ShownStep(), step);
      ExpectAtHome(obj, home);
      if (guide().ShownStep() < 0) {
        EXPECT_FALSE(guide().PanelShown()) << "no dark layer left behind";
      }
    }
  }
}

// A step shown over the managers screen ends, and gives its control back, when that screen is
// left by any other way.
TEST_F(Tutorial, LeavingTheScreenOfALiftedControlEndsItsStep) {
  MarkDone({0});
  Play();
  platform::Node* hire = guide().guideObj[5];
  ASSERT_NE(hire, nullptr);
  const Home home = HomeOf(hire);
  guide().ShowGuide(5);
  ASSERT_EQ(UIManager::instance->nowUIType, UIType::manager);
  ASSERT_TRUE(TopStepShown(5));
  UIManager::instance->ReturnFormerUI();
  game->Frame(Game::kFrameTime);
  EXPECT_EQ(guide().ShownStep(), -1);
  EXPECT_FALSE(guide().PanelShown());
  ExpectAtHome(hire, home);
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main) << "nothing popped twice";
  EXPECT_EQ(guide().guidePanel->parent(), game->Find("main"));
}

TEST_F(Tutorial, TheManagerStepOpensTheManagersScreenAndReturns) {
  MarkDone({0, 6});
  Play();
  Credit(1000000);  // the hint that opens the step means a manager is affordable
  guide().ShowGuide(5);
  EXPECT_TRUE(Done(5));
  EXPECT_TRUE(game->IsShown("manager"));
  EXPECT_EQ(guide().guidePanel->parent(), &game->root());
  Settle();
  ASSERT_TRUE(TapOn(guide().guideObj[5]));
  EXPECT_FALSE(guide().PanelShown());
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
  EXPECT_EQ(guide().guidePanel->parent(), game->Find("main"));
}

TEST_F(Tutorial, ResizingKeepsALiftedControlOverItsHome) {
  MarkDone({0, 1, 2, 3});
  Play();
  guide().ShowGuide(4);
  platform::Node* menu = guide().guideObj[4];
  game->Resize(1080, 2340);
  const platform::Rect lifted = platform::Place(*menu, game->canvasWidth(), game->canvasHeight()).rect;
  EXPECT_NEAR(lifted.y + lifted.h / 2, 2340 - 100, 0.5) << "still on the bottom bar";
  Settle();
  ASSERT_TRUE(TapOn(menu));
  EXPECT_TRUE(game->IsShown("main/menu"));
  EXPECT_EQ(menu->parent(), game->Find("main/bottom"));
}

// A tap on the dark layer, away from the lifted control, ends no step and stores nothing: the
// player's taps meant for what lay there before do not throw a step away.
TEST_F(Tutorial, ATapOnTheDarkLayerEndsNoStep) {
  for (int step = 0; step < GuideManager::kStepCount; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    store = std::make_shared<platform::MemoryPreferenceStore>();
    if (step > 0) MarkDone({0});
    PlayAgain();
    if (step == 5) UIManager::instance->SwitchUI(26);
    if (step == 15) UIManager::instance->SwitchUI(19);
    if (platform::Node* obj = guide().guideObj[static_cast<std::size_t>(step)]) {
      obj->SetActive(true);
      if (obj->button()) obj->button()->interactable = true;
    }
    if (step > 0) guide().ShowGuide(step);
    ASSERT_EQ(guide().ShownStep(), step);
    Settle();
    // The top-left corner of the screen: the cash counter, under the dark layer.
    platform::Node* hit = platform::HitTest(game->root(), 40, 40, game->canvasWidth(), game->canvasHeight());
    ASSERT_NE(hit, nullptr);
    ASSERT_NE(hit->Path().find("guide/"), std::string::npos) << hit->Path() << " is above the dark layer";
    game->Tap(40, 40);
    game->Advance(0.1);
    EXPECT_EQ(guide().ShownStep(), step);
    if (step <= 4 || step == 16) {
      EXPECT_FALSE(Done(step)) << "nothing was stored";
    }
  }
}

// The player tapping the stand as the second business becomes affordable: the step that opens
// under their finger takes none of those taps, then answers its own control.
TEST_F(Tutorial, AStepTakesNoTapForAMomentAfterItOpens) {
  MarkDone({0, 1, 2, 3, 4});
  Play();
  Credit(100);
  ASSERT_TRUE(StepShown(6));
  platform::Node* unlock = guide().guideObj[6];
  TapOn(unlock);
  game->Advance(GuideManager::kSettleSeconds / 2);
  TapOn(unlock);
  EXPECT_TRUE(StepShown(6));
  EXPECT_EQ(SaveData::GetBusinessLevel(1), 0) << "the unlock was not pressed";
  game->Advance(GuideManager::kSettleSeconds);
  ASSERT_TRUE(TapOn(unlock));
  EXPECT_EQ(SaveData::GetBusinessLevel(1), 1);
  EXPECT_TRUE(StepShown(7));
}

// The reset's step never points at the grey reset (no angels to exchange, or the wait after an
// exchange): it opens once the reset can be used, and its bubble leaves the panel's lines
// readable.
TEST_F(Tutorial, TheResetStepWaitsForAUsableResetAndLeavesItsLinesReadable) {
  MarkDone({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  store->SetInt("ReviveTimes0", 1);
  const int until[] = {2026, 3, 1, 13, 0, 0};  // an hour of the wait after the last exchange left
  const char* parts[] = {"year", "month", "day", "hour", "minute", "second"};
  for (int i = 0; i < 6; ++i) store->SetInt(std::string("AngelExchangeTime0now") + parts[i], until[i]);
  Play();
  Credit(1'000'000'000'000'000LL);
  ASSERT_TRUE(TapOn("main/bottom/angel"));
  game->Advance(0.5);
  ASSERT_EQ(UIManager::instance->nowUIType, UIType::angel);
  EXPECT_TRUE(game->IsShown("angel/card/wait")) << "the wait is explained";
  EXPECT_TRUE(game->IsShown("angel/card/reset/cant"));
  EXPECT_EQ(guide().ShownStep(), -1) << "no step points at the grey reset";
  EXPECT_FALSE(Done(15));

  clock->Advance(3601);
  game->Advance(0.1);
  Credit(1'000'000);  // the businesses earn on
  game->Advance(0.5);
  ASSERT_FALSE(game->IsShown("angel/card/reset/cant")) << "the wait is over";
  ASSERT_TRUE(TopStepShown(15));
  const float w = game->canvasWidth(), h = game->canvasHeight();
  const platform::Rect bubble = platform::Place(*game->Find("guide/15/bubble"), w, h).rect;
  for (const char* line : {"angel/card/each", "angel/card/wait"}) {
    platform::Node* n = game->Find(line);
    if (!n->activeInHierarchy()) continue;
    const platform::Rect r = platform::Place(*n, w, h).rect;
    EXPECT_TRUE(bubble.y >= r.y + r.h || r.y >= bubble.y + bubble.h) << line << " is covered";
  }
  Settle();
  ASSERT_TRUE(TapOn(guide().guideObj[15]));
  EXPECT_TRUE(game->IsShown("angelConfirm")) << "the reset answers";
}
