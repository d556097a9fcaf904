// The Android path of the bridge against a real JVM and a Java double of the platform class.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge/VexAdUtils.h"
#include "bridge/VexCommonUtils.h"
#include "bridge/VexListener.h"
#include "bridge/VexManager.h"
#include "bridge/VexNativeAds.h"
#include "bridge/VexNativeCallbacks.h"
#include "bridge/VexPlatform.h"
#include "bridge/VexVideoAds.h"
#include "bridge/jni/VexJava.h"
#include "bridge/jni/VexJni.h"
#include "jvm/JavaDouble.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

using jvmtest::JavaDouble;

// Connects the bridge to the JVM for one test and gathers what comes back: log lines, event counts
// and completion codes. Tests call a wrapper, then compare the calls the double recorded with the
// events that arrived. A test that needs the game itself calls Start; the others exercise the
// bridge alone.
class AndroidBridge : public GameFixture {
 protected:
  std::vector<std::string> logs;
  std::mutex mutex;  // completions may arrive on a platform thread
  std::vector<int32_t> completions;
  // These counters have no lock: the test that reads them triggers their events from its own
  // thread.
  int banners = 0, natives = 0, shares = 0, readies = 0;
  std::unique_ptr<JavaDouble> platformSide;

  void SetUp() override {
    JavaVM* vm = jvmtest::Vm();
    ASSERT_NE(vm, nullptr) << "no JVM could be started";
    ASSERT_TRUE(VexJni::Attach(vm));
    platformSide = std::make_unique<JavaDouble>(vm);
    // The JVM and the double's static state outlive a single test, so settings and recorded calls
    // of the previous one are cleared here.
    platformSide->Reset();
    VexPlatform::SetCurrent(VexPlatform::Kind::android);
    VexPlatform::SetLogSink([this](std::string_view m) {
      std::lock_guard lock(mutex);
      logs.emplace_back(m);
    });
    // TearDown removes the handlers by index, so the order of this list and the order there must
    // stay the same.
    tokens_ = {VexListener::BannerReceivedEvent.Add([this] { ++banners; }),
               VexListener::NativeReceivedEvent.Add([this] { ++natives; }),
               VexListener::SharedEvent.Add([this] { ++shares; }),
               VexListener::VideoAdsReadyEvent.Add([this] { ++readies; }),
               VexListener::VideoAdsCompletedEvent.Add([this](int32_t c) {
                 std::lock_guard lock(mutex);
                 completions.push_back(c);
               })};
  }

  // The game goes first, while the bridge is still attached. The handlers and the log sink capture
  // this fixture and must be gone before it is destroyed. The double is released before Detach,
  // since its destructor still makes a JNI call.
  void TearDown() override {
    game.reset();
    VexListener::BannerReceivedEvent.Remove(tokens_[0]);
    VexListener::NativeReceivedEvent.Remove(tokens_[1]);
    VexListener::SharedEvent.Remove(tokens_[2]);
    VexListener::VideoAdsReadyEvent.Remove(tokens_[3]);
    VexListener::VideoAdsCompletedEvent.Remove(tokens_[4]);
    platformSide.reset();
    VexJni::Detach();
    VexPlatform::SetLogSink(nullptr);
    VexPlatform::Reset();
  }

 private:
  std::vector<uint64_t> tokens_;
};

TEST_F(AndroidBridge, EveryWrapperCallsItsJavaMethodWithItsArgumentsInOrder) {
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* calls;  // what the double recorded: name, JNI argument types, values
  };
  // An empty text means that the wrapper makes no Java call on Android. The fractions used, such
  // as 12.5 and 960.5, are exact in binary, so Java prints them back without rounding digits.
  const Case cases[] = {
      {"BannerLoad", [] { VexAdUtils::BannerLoad(true, 12.5f); }, "bannerLoad(ZF)true,12.5"},
      {"BannerLoad top", [] { VexAdUtils::BannerLoad(false, -3.25f); }, "bannerLoad(ZF)false,-3.25"},
      {"BannerOffsetX", [] { VexAdUtils::BannerOffsetX(8); }, ""},
      {"BannerRemove", [] { VexAdUtils::BannerRemove(); }, "bannerRemove()"},
      {"BannerHide", [] { VexAdUtils::BannerHide(); }, "bannerHide()"},
      {"BannerShow", [] { VexAdUtils::BannerShow(); }, "bannerShow()"},
      {"InterstitialLoad", [] { VexAdUtils::InterstitialLoad(); }, "interstitialLoad()"},
      {"InterstitialShow", [] { VexAdUtils::InterstitialShow(); }, "interstitialShow()"},
      {"Video Load", [] { VexVideoAds::Load(); }, "videoLoad()"},
      {"Video Show", [] { VexVideoAds::Show(); }, "videoShow()"},
      {"Native Load", [] { VexNativeAds::Load(); }, "nativeLoad()"},
      {"Native Load width", [] { VexNativeAds::Load(500); }, "nativeLoad()"},
      {"Native Remove", [] { VexNativeAds::Remove(); }, "nativeRemove()"},
      {"Native Show", [] { VexNativeAds::Show(540, 960.5f); }, "nativeShow(FF)540.0,960.5"},
      {"Native Hide", [] { VexNativeAds::Hide(true); }, "nativeHide(Z)true"},
      {"Native Unhide", [] { VexNativeAds::Hide(false); }, "nativeHide(Z)false"},
      {"Rate", [] { EXPECT_TRUE(VexCommonUtils::Rate()); }, "skipMarket()"},
      {"ShowLeaderboard", [] { VexCommonUtils::ShowLeaderboard(); }, ""},
      {"SaveToLeaderboard", [] { VexCommonUtils::SaveToLeaderboard(5, 1); }, ""},
      {"Feedback", [] { VexCommonUtils::Feedback(); }, ""},
      {"Share", [] { VexCommonUtils::Share(0.5f, 0.5f, "来玩时代大亨🎉", true); }, "appShare(S)来玩时代大亨🎉"},
      {"CopyToPasteboard", [] { VexCommonUtils::CopyToPasteboard("码:A1"); }, "setClipboard(S)码:A1"},
      {"ScheduleLocalNotification", [] { VexCommonUtils::ScheduleLocalNotification("回来收钱"); },
       "scheduleLocalNotification(S)回来收钱"},
      {"ScheduleLocalNotificationOnce", [] { VexCommonUtils::ScheduleLocalNotificationOnce("box", "宝箱好了", 3600); },
       "scheduleLocalNotificationOnce(SSI)box,宝箱好了,3600"},
      {"cancelLocalNotification", [] { VexCommonUtils::cancelLocalNotification("box"); },
       "cancelLocalNotification(S)box"},
  };
  for (const Case& c : cases) {
    c.call();
    // TakeCalls also empties the record, so each case is compared with its own calls only.
    EXPECT_EQ(platformSide->TakeCalls(), c.calls) << c.what;
    EXPECT_FALSE(platformSide->ExceptionPending()) << c.what;
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(AndroidBridge, ReturningMethodsAnswerWithJavasValues) {
  EXPECT_FLOAT_EQ(VexAdUtils::GetBannerWidth(), 640.5f);
  EXPECT_FLOAT_EQ(VexAdUtils::GetBannerHeight(), 100.25f);
  EXPECT_TRUE(VexVideoAds::IsReady());
  platformSide->SetVideoReady(false);
  EXPECT_FALSE(VexVideoAds::IsReady());
  EXPECT_TRUE(VexNativeAds::IsReady());
  EXPECT_TRUE(VexNativeAds::IsHidden());
  EXPECT_FLOAT_EQ(VexNativeAds::getWidth(), 320);
  EXPECT_FLOAT_EQ(VexNativeAds::getHeight(), 480.5f);
  EXPECT_EQ(VexCommonUtils::GetAppVersion(), "3.1.4-测试🚀") << "a character beyond the basic plane survives";
  // Both IsReady calls appear here, which shows that the wrapper asks Java each time and does not
  // keep the first answer.
  EXPECT_EQ(platformSide->TakeCalls(),
            "getBannerWidth()\ngetBannerHeight()\nvideoIsReady()\nvideoIsReady()\nnativeIsReady()\nnativeIsHidden()\n"
            "getNativeWidth()\ngetNativeHeight()\ngetVersion()");
  EXPECT_TRUE(VexAdUtils::Enable());
  EXPECT_FALSE(VexCommonUtils::CanFeedback());
  EXPECT_EQ(platformSide->TakeCalls(), "") << "Enable and CanFeedback ask nothing of Java";
}

// The double answers load, show and share calls with the platform's message, so calling a wrapper
// is enough to raise the event.
TEST_F(AndroidBridge, ThePlatformsMessagesReachTheListener) {
  VexAdUtils::BannerLoad(true, 0);
  EXPECT_EQ(banners, 1);
  VexVideoAds::Load();
  EXPECT_EQ(readies, 1);
  VexNativeAds::Load();
  EXPECT_EQ(natives, 1);
  VexCommonUtils::Share(0, 0, "hi", false);
  EXPECT_EQ(shares, 1);
  struct Case {
    const char* text;
    int32_t code;
  };
  // The code arrives as text. Signed numbers are parsed; empty text, words and values beyond
  // int32_t, such as 99999999999 against a maximum of 2147483647, give 0. Comparing the whole
  // vector also proves that one show yields exactly one completion.
  for (const Case c : {Case{"2", 2}, Case{"-7", -7}, Case{"", 0}, Case{"done", 0}, Case{"99999999999", 0}}) {
    completions.clear();
    platformSide->SetCompletion(c.text);
    VexVideoAds::Show();
    EXPECT_EQ(completions, (std::vector<int32_t>{c.code})) << '"' << c.text << '"';
  }
}

TEST_F(AndroidBridge, AMessageFromAPlatformThreadArrives) {
  platformSide->SendFromThread("OnVideoAdsCompleted", "9");
  platformSide->SendFromThread("OnBannerCloseButtonClick", "");
  // An unknown message name must be ignored: it adds no completion and does not disturb the test.
  platformSide->SendFromThread("NoSuchMessage", "1");
  // The handler wrote to completions under this mutex on another thread, so reading takes it too.
  std::lock_guard lock(mutex);
  EXPECT_EQ(completions, (std::vector<int32_t>{9}));
}

// The worker never attaches itself to the VM, so the bridge has to do it on the first call. Three
// rounds with new threads show that attaching and leaving can be repeated.
TEST_F(AndroidBridge, ANativeThreadMayCallTheBridgeAndEndCleanly) {
  for (int round = 0; round < 3; ++round) {
    bool ready = false;
    std::thread worker([&ready] {
      ready = VexVideoAds::IsReady();
      VexAdUtils::BannerHide();
    });
    worker.join();  // the thread leaves the VM as it ends
    EXPECT_TRUE(ready);
  }
  EXPECT_EQ(platformSide->TakeCalls(),
            "videoIsReady()\nbannerHide()\nvideoIsReady()\nbannerHide()\nvideoIsReady()\nbannerHide()");
}

TEST_F(AndroidBridge, JavaExceptionsAreClearedAndLoggedNeverLeftPending) {
  // A throwing Java method yields the neutral value of its type: false, 0 or an empty string. Each
  // of the four throws here must leave exactly one log line, in call order.
  platformSide->ThrowIn("videoIsReady");
  EXPECT_FALSE(VexVideoAds::IsReady());
  EXPECT_FALSE(platformSide->ExceptionPending());
  platformSide->ThrowIn("getBannerWidth");
  EXPECT_EQ(VexAdUtils::GetBannerWidth(), 0);
  platformSide->ThrowIn("getVersion");
  EXPECT_EQ(VexCommonUtils::GetAppVersion(), "");
  platformSide->ThrowIn("bannerShow");
  VexAdUtils::BannerShow();
  EXPECT_FALSE(platformSide->ExceptionPending());
  ASSERT_EQ(logs.size(), 4u);
  EXPECT_EQ(logs[0],
            "Java exception in VexUtils.videoIsReady: java.lang.IllegalStateException: platform refused videoIsReady");
  EXPECT_EQ(logs[3],
            "Java exception in VexUtils.bannerShow: java.lang.IllegalStateException: platform refused bannerShow");
  // An empty name stops the throwing, and the TakeCalls after it drops the earlier records, so the
  // last check sees a single new call.
  platformSide->ThrowIn("");
  platformSide->TakeCalls();
  VexAdUtils::BannerShow();
  EXPECT_EQ(platformSide->TakeCalls(), "bannerShow()") << "the bridge goes on working";
}

TEST_F(AndroidBridge, AMethodThePlatformLacksIsLoggedNotFatal) {
  // The signature is built from the arguments: one Int and no result give (I)V, which the log line
  // shows. A failed lookup raises NoSuchMethodError in Java, and this too must be cleared.
  VexJava::CallVoid("noSuchMethod", {VexJava::Arg::Int(1)});
  EXPECT_EQ(VexJava::CallString("noSuchString"), "");
  EXPECT_FALSE(platformSide->ExceptionPending());
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0], "Java exception in VexUtils.noSuchMethod(I)V: java.lang.NoSuchMethodError: noSuchMethod");
}

TEST_F(AndroidBridge, DetachedTheWrappersAnswerNothing) {
  VexJni::Detach();
  EXPECT_FALSE(VexJni::Attached());
  VexVideoAds::Show();
  EXPECT_FALSE(VexVideoAds::IsReady());
  EXPECT_TRUE(completions.empty());
  // The double uses its own JNIEnv, so its record can still be read while the bridge is detached.
  EXPECT_EQ(platformSide->TakeCalls(), "");
  // Attached again so that TearDown finds the state it expects.
  ASSERT_TRUE(VexJni::Attach(jvmtest::Vm()));
}

TEST_F(AndroidBridge, TheGameLoadsItsAdsAtStartAndTheDiaVideoPaysOnce) {
  options.nativePlatform = "android";
  store->SetInt("PlayerDia", 1);
  Start();
  EXPECT_EQ(platformSide->TakeCalls(), "bannerLoad(ZF)true,0.0\ninterstitialLoad()\nvideoLoad()\nvideoLoad()");
  UIManager::instance->ShowGetDiaPanel();
  ASSERT_TRUE(game->Click("getDia/card/watch"));
  // One press asks whether a video is ready, shows it and loads the next one. The stored 1 dia
  // grows by 5 to 6 without a Frame call in between.
  EXPECT_EQ(platformSide->TakeCalls(), "videoIsReady()\nvideoShow()\nvideoLoad()");
  EXPECT_EQ(SaveData::GetPlayerDia(), 6) << "the platform's completion paid the dia";
  EXPECT_TRUE(game->IsShown("diaAnim"));
  platformSide->SendFromThread("OnVideoAdsCompleted", "0");
  // A message from another thread waits for a frame; without this one the check below would pass
  // before the second completion had been handled.
  game->Frame(1.0f / 60);
  EXPECT_EQ(SaveData::GetPlayerDia(), 6) << "a second completion finds nothing pending";

  // With no video ready the press ends after the question: nothing is shown or loaded, a toast
  // appears and the dia stay at 6.
  platformSide->SetVideoReady(false);
  UIManager::instance->ShowGetDiaPanel();
  ASSERT_TRUE(game->Click("getDia/card/watch"));
  EXPECT_EQ(platformSide->TakeCalls(), "videoIsReady()");
  EXPECT_EQ(game->Text("toast/text"), "您的网络环境较差，请稍后再试");
  EXPECT_EQ(SaveData::GetPlayerDia(), 6);
}

}  // namespace

namespace {

TEST_F(AndroidBridge, AMessageFromAPlatformThreadWaitsForTheGamesNextFrame) {
  options.nativePlatform = "android";
  Start();
  UIManager::instance->ShowGetDiaPanel();
  // Choosing the reward directly makes a payment due without pressing watch, so the completion can
  // be sent from the platform's thread alone.
  VexManager::instance->ChooseADType("ADDia,0");
  platformSide->SendFromThread("OnVideoAdsCompleted", "1");
  // The queue is checked on both sides of the frame: one message waits and 0 dia are stored before
  // it, none waits and 5 dia are stored after it.
  EXPECT_EQ(VexNativeCallbacks::Pending(), 1u);
  EXPECT_EQ(SaveData::GetPlayerDia(), 0) << "game code never runs on the platform's thread";
  game->Frame(1.0f / 60);
  EXPECT_EQ(VexNativeCallbacks::Pending(), 0u);
  EXPECT_EQ(SaveData::GetPlayerDia(), 5);
  {
    // The block releases the lock before the next message is sent, since the completion handler
    // takes the same non-recursive mutex.
    std::lock_guard lock(mutex);
    EXPECT_EQ(completions, (std::vector<int32_t>{1}));
  }
  // No frame follows this message, so destroying the game has to empty the queue; otherwise it
  // could reach the next scene.
  platformSide->SendFromThread("OnVideoAdsCompleted", "1");
  game.reset();
  EXPECT_EQ(VexNativeCallbacks::Pending(), 0u) << "what was meant for a finished scene is dropped";
}

}  // namespace
