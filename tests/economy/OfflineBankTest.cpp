// An offer of offline earnings stays banked in the store until it is collected: a second
// absence adds to it, and a game closed with the panel open offers it again next time.
#include <gtest/gtest.h>

#include "economy/OffLineManager.h"
#include "persistence/SaveData.h"
#include "support/GameFixture.h"

namespace {

// Business 1 automated at level 5: 3 s cycles paying 300; a player past the welcome.
class OfflineBank : public GameFixture {
 protected:
  void Automate() {
    SkipWelcome();
    store->SetInt("business1", 5);
    store->SetInt("business1id0", 1);
  }
  void AwayFor(double seconds) {
    game->Pause();
    clock->Advance(seconds);
    game->Resume();
  }
  platform::BigInteger Offered() const { return OffLineManager::instance->gatherMoney; }
};

TEST_F(OfflineBank, ASecondAbsenceAddsToAnOfferNotYetCollected) {
  Automate();
  Start();
  AwayFor(300);
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_EQ(Offered(), platform::BigInteger(100 * 300));
  AwayFor(300);
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_EQ(Offered(), platform::BigInteger(200 * 300));
  EXPECT_NE(game->Text("offline/card/time").find("00:10:00"), std::string::npos) << game->Text("offline/card/time");
  ASSERT_TRUE(game->Click("offline/card/collect"));
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "60000");
  EXPECT_EQ(SaveData::GetOffLineMoney(0), "0");
  EXPECT_EQ(SaveData::GetOffLineTime(0), 0.0f);
}

TEST_F(OfflineBank, AGameClosedWithTheOfferOpenOffersItAgain) {
  Automate();
  Start();
  AwayFor(300);
  ASSERT_TRUE(game->IsShown("offline"));
  game->Quit();
  Restart();
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_EQ(Offered(), platform::BigInteger(100 * 300));
  ASSERT_TRUE(game->Click("offline/card/collect"));
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "30000");
  game->Quit();
  Restart();
  EXPECT_FALSE(game->IsShown("offline")) << "collected once, offered once";
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "30000");
}

TEST_F(OfflineBank, ACollectedOfferCannotBePaidAgain) {
  Automate();
  Start();
  AwayFor(300);
  ASSERT_TRUE(game->Click("offline/card/collect"));
  // A late video reward for the same offer pays nothing more.
  OffLineManager::instance->GetGatherMoney(2);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "30000");
}

}  // namespace
