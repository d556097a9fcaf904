/*
 * Drives a scheduler by hand through Tick: delayed calls run once when the summed time reaches
 * them, and routines step once per tick until they return true or are stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Scheduler.h"

TEST(Scheduler, DelayedCallsRunOnceWhenDueInOrder) {
  platform::Scheduler s;
  std::vector<int> ran;
  s.Invoke([&] { ran.push_back(2); }, 0.5);
  s.Invoke([&] { ran.push_back(1); }, 0.2);
  s.Invoke([&] { ran.push_back(3); }, 0.5, "late");
  s.Tick(0.1f);
  EXPECT_TRUE(ran.empty());
  s.Tick(0.15f);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  s.CancelInvoke("late");
  // The time is now 0.1 + 0.15 + 0.3 = 0.55, past both calls set for 0.5.
  s.Tick(0.3f);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  s.Tick(1.f);
  EXPECT_EQ(ran.size(), 2u);
}

TEST(Scheduler, RoutinesRunFirstStepAtOnceThenPerFrame) {
  platform::Scheduler s;
  int steps = 0;
  s.StartRoutine([&](float) { return ++steps == 3; });
  EXPECT_EQ(steps, 1);
  s.Tick(0.016f);
  s.Tick(0.016f);
  s.Tick(0.016f);
  EXPECT_EQ(steps, 3);
  const auto id = s.StartRoutine([&](float) { return ++steps > 100; });
  s.StopRoutine(id);
  s.Tick(0.016f);
  EXPECT_EQ(steps, 4);
}
