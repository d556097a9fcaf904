#include <gtest/gtest.h>

#include <string>

#include "platform/store/RecentValues.h"

using platform::RecentValues;

// A value is made once while its key is among the last ones asked, again after the oldest
// place was taken by another key, and again after Forget.
TEST(RecentValues, MakesAValueOnlyWhenItsKeyIsNotKept) {
  RecentValues<int, std::string, 3> recent;
  int made = 0;
  const auto get = [&](int key) {
    return recent.Get(key, [&made](int k, std::string& value) {
      ++made;
      value = "v" + std::to_string(k);
    });
  };
  EXPECT_EQ(get(1), "v1");
  EXPECT_EQ(get(2), "v2");
  EXPECT_EQ(get(1), "v1");
  EXPECT_EQ(made, 2);
  EXPECT_EQ(get(3), "v3");
  EXPECT_EQ(get(4), "v4");  // takes the place of 1, the oldest made
  EXPECT_EQ(made, 4);
  EXPECT_EQ(get(2), "v2");
  EXPECT_EQ(made, 4);
  EXPECT_EQ(get(1), "v1");
  EXPECT_EQ(made, 5);
  recent.Forget();
  EXPECT_EQ(get(1), "v1");
  EXPECT_EQ(made, 6);
  // The default key is not taken for a kept one.
  EXPECT_EQ(get(0), "v0");
  EXPECT_EQ(made, 7);
}
