/*
 * Pins down the contract of VexEvent on local events, then checks that the static raising
 * operations of VexListener reach the right static events. Add hands out a token, Remove takes it
 * back, and Raise calls the handlers subscribed when it began. Several tests change the list from
 * inside a handler or from other threads, since both must leave a running raise and the remaining
 * handlers intact.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "bridge/VexListener.h"

namespace {

TEST(VexEventTest, RaisesEverySubscriberInSubscriptionOrder) {
  VexEvent<int32_t> event;
  std::vector<int> order;
  // Handler i pushes i * 100 + code, so with code 7 handler 2 leaves 207: one list proves both the
  // order and the argument.
  for (int i = 0; i < 4; ++i) event.Add([&order, i](int32_t code) { order.push_back(i * 100 + code); });
  event.Raise(7);
  EXPECT_EQ(order, (std::vector<int>{7, 107, 207, 307}));
}

TEST(VexEventTest, RaisingWithoutSubscribersDoesNothing) {
  VexEvent<> event;
  event.Raise();
  int calls = 0;
  const auto token = event.Add([&calls] { ++calls; });
  EXPECT_TRUE(event.Remove(token));
  event.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(event.Count(), 0u);
}

TEST(VexEventTest, RemovingTwiceOrAnUnknownTokenReportsFalse) {
  VexEvent<> event;
  const auto token = event.Add([] {});
  EXPECT_EQ(event.Add({}), 0u) << "an empty handler is refused";
  EXPECT_TRUE(event.Remove(token));
  EXPECT_FALSE(event.Remove(token));
  EXPECT_FALSE(event.Remove(12345));
}

TEST(VexEventTest, TheSameHandlerAddedTwiceRunsTwiceAndLeavesOneAtATime) {
  VexEvent<> event;
  int calls = 0;
  auto handler = [&calls] { ++calls; };
  const auto first = event.Add(handler);
  event.Add(handler);
  event.Raise();
  EXPECT_EQ(calls, 2);
  // Removal goes by token, not by comparing handlers: one of the two copies stays, and its single
  // call takes the count from 2 to 3.
  event.Remove(first);
  event.Raise();
  EXPECT_EQ(calls, 3);
}

TEST(VexEventTest, AHandlerRemovingItselfAndAnotherDoesNotDisturbTheRaiseInProgress) {
  VexEvent<> event;
  std::vector<char> calls;
  // Declared ahead of the handlers because a token is known only once Add has returned; the lambda
  // captures both by reference and reads them when the raise runs.
  VexEvent<>::Token self = 0;
  VexEvent<>::Token later = 0;
  event.Add([&] { calls.push_back('a'); });
  self = event.Add([&] {
    calls.push_back('b');
    event.Remove(self);
    event.Remove(later);
  });
  later = event.Add([&] { calls.push_back('c'); });
  // Handler c still runs although b has just removed it, so whatever a handler captures must
  // outlive a raise already under way, even after Remove.
  event.Raise();
  EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'c'})) << "the raise in progress runs the list it started with";
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<char>{'a'}));
}

TEST(VexEventTest, AHandlerAddedDuringARaiseRunsFromTheNextRaise) {
  VexEvent<> event;
  int added = 0;
  event.Add([&] {
    // Count is 1 only during the first raise, so just one handler is added. The second raise finds
    // 2, adds nothing and runs the new one.
    if (event.Count() == 1) event.Add([&] { ++added; });
  });
  event.Raise();
  EXPECT_EQ(added, 0);
  event.Raise();
  EXPECT_EQ(added, 1);
}

TEST(VexEventTest, ConcurrentSubscribersLoseNoHandler) {
  VexEvent<int32_t> event;
  constexpr int kThreads = 8;
  constexpr int kPerThread = 200;
  std::atomic<int> sum{0};
  // Start gate: the threads spin until all eight exist, so that their Add calls compete instead of
  // running one thread after another.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i) event.Add([&sum](int32_t v) { sum.fetch_add(v); });
    });
  }
  go = true;
  for (auto& th : threads) th.join();
  ASSERT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kPerThread));
  event.Raise(1);
  EXPECT_EQ(sum.load(), kThreads * kPerThread);
}

TEST(VexEventTest, ConcurrentAddRemoveAndRaiseKeepEveryLongLivedHandler) {
  VexEvent<> event;
  constexpr int kKept = 16;
  std::atomic<int> keptCalls{0};
  for (int i = 0; i < kKept; ++i) event.Add([&keptCalls] { keptCalls.fetch_add(1); });
  std::atomic<bool> stop{false};
  std::vector<std::thread> churn;
  for (int t = 0; t < 4; ++t) {
    churn.emplace_back([&] {
      while (!stop.load()) {
        const auto token = event.Add([] {});
        // Each thread removes only the token it was just given, so false would mean that a
        // concurrent change had lost its handler.
        EXPECT_TRUE(event.Remove(token));
      }
    });
  }
  std::thread raiser([&] {
    for (int i = 0; i < 500; ++i) event.Raise();
  });
  // The raiser is joined first, so the churn goes on until the last raise is over; joining the
  // churn before setting stop would never return.
  raiser.join();
  stop = true;
  for (auto& th : churn) th.join();
  EXPECT_EQ(keptCalls.load(), 500 * kKept);
  EXPECT_EQ(event.Count(), static_cast<std::size_t>(kKept));
}

TEST(VexListenerTest, EachRaisingOperationReachesItsOwnEvent) {
  int banner = 0, close = 0, native = 0, shared = 0, ready = 0;
  int32_t code = -1;
  const auto t1 = VexListener::BannerReceivedEvent.Add([&] { ++banner; });
  const auto t2 = VexListener::BannerCloseButtonClickEvent.Add([&] { ++close; });
  const auto t3 = VexListener::NativeReceivedEvent.Add([&] { ++native; });
  const auto t4 = VexListener::SharedEvent.Add([&] { ++shared; });
  const auto t5 = VexListener::VideoAdsReadyEvent.Add([&] { ++ready; });
  const auto t6 = VexListener::VideoAdsCompletedEvent.Add([&](int32_t c) { code = c; });
  VexListener::OnBannerReceivedAd();
  VexListener::OnBannerCloseButtonClick();
  VexListener::OnBannerCloseButtonClick();
  VexListener::OnNativeReceivedAd();
  VexListener::OnShared();
  VexListener::OnVideoAdsReady();
  VexListener::OnVideoAdsCompleted(-3);
  EXPECT_EQ(banner, 1);
  EXPECT_EQ(close, 2);
  EXPECT_EQ(native, 1);
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(code, -3);
  // The handlers capture locals of this test while the events are static; left subscribed, they
  // would be called on dead variables by a later raise in the same process.
  VexListener::BannerReceivedEvent.Remove(t1);
  VexListener::BannerCloseButtonClickEvent.Remove(t2);
  VexListener::NativeReceivedEvent.Remove(t3);
  VexListener::SharedEvent.Remove(t4);
  VexListener::VideoAdsReadyEvent.Remove(t5);
  VexListener::VideoAdsCompletedEvent.Remove(t6);
}

}  // namespace
