// The angel claim's video through the dispatch: the paid bonus once, however often the
// platform reports the video's end.
#include "bridge/VexListener.h"
#include "persistence/SaveData.h"
#include "progression/AngelTestFixture.h"

namespace {

TEST_F(AngelTest, AVideoClaimIsPaidOnceWhenTheCompletionArrivesTwice) {
  UnlockAngels();
  Start();
  OpenPanel();
  wallet().angelNum = platform::BigInteger(7);
  angels().ShowAngelPanel();
  ASSERT_TRUE(game->Click("angel/card/reset"));
  ASSERT_TRUE(game->Click("angelConfirm/card/video"));
  ASSERT_EQ(Angels(0), "8");
  VexListener::OnVideoAdsCompleted(0);  // the platform repeats itself
  EXPECT_EQ(Angels(0), "8") << "a second reset would pay the claim again";
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
}

}  // namespace
