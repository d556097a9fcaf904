/*
 * Checks that handlers may change a signal's list during Emit: one removed before its turn is
 * skipped at once, while one added is first called by the next Emit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/state/Signal.h"

namespace {

TEST(Signal, HandlersMaySubscribeAndUnsubscribeWhileCalled) {
  model::Signal<int> s;
  std::vector<int> calls;
  int second = 0;
  s.Subscribe([&](int v) {
    calls.push_back(v);
    s.Unsubscribe(second);  // the next one is not called again
    s.Subscribe([&](int w) { calls.push_back(100 + w); });
  });
  second = s.Subscribe([&](int v) { calls.push_back(-v); });
  s.Emit(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  s.Emit(2);
  EXPECT_EQ(calls, (std::vector<int>{2, 102}));
  EXPECT_FALSE(s.empty());
}

}  // namespace
