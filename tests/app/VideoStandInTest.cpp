#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bridge/VexManager.h"
#include "bridge/VexPlatform.h"
#include "host/window/VideoStandIn.h"
#include "platform/Layout.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "shell/UIManager.h"

namespace {

// On the window a video plays for a few seconds with its countdown before it pays; taps on
// the screen meanwhile press nothing.
TEST(VideoStandIn, PlaysItsSecondsThenPaysOnce) {
  VexPlatform::SetLogSink([](std::string_view) {});
  GameOptions o;
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  for (int step = 0; step < 17; ++step) store->SetInt("GuideStepSituation" + std::to_string(step), 1);
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  Game game(o);
  {
    app::VideoStandIn video(game);
    VexManager& videos = *VexManager::instance;
    UIManager::instance->GetDiaPanel->SetActive(true);  // the offer the video is asked from
    videos.ChooseADType("ADDia,0");
    videos.ShowAD();
    EXPECT_TRUE(video.playing());
    EXPECT_TRUE(game.IsShown("videoStandIn"));
    EXPECT_EQ(game.Text("videoStandIn/card/count"), std::to_string(static_cast<int>(app::VideoStandIn::kSeconds)));
    EXPECT_EQ(videos.paidCount, 0) << "not before it has played";
    video.Step(app::VideoStandIn::kSeconds - 2);
    EXPECT_EQ(game.Text("videoStandIn/card/count"), "2");
    // A tap anywhere meets the stand-in.
    platform::Node* hit = platform::HitTest(game.root(), game.canvasWidth() / 2, game.canvasHeight() - 100,
                                            game.canvasWidth(), game.canvasHeight());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Path().rfind("videoStandIn", 0), 0u) << hit->Path();
    video.Step(2);
    EXPECT_FALSE(video.playing());
    EXPECT_FALSE(game.IsShown("videoStandIn"));
    EXPECT_EQ(videos.paidCount, 1);
    video.Step(10);
    EXPECT_EQ(videos.paidCount, 1);
  }
  // Gone with the window, videos answer at once again.
  UIManager::instance->GetDiaPanel->SetActive(true);
  VexManager::instance->ChooseADType("ADDia,0");
  VexManager::instance->ShowAD();
  EXPECT_EQ(VexManager::instance->paidCount, 2);
  VexPlatform::SetLogSink({});
}

}  // namespace
