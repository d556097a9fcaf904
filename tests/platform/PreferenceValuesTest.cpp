#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/PreferenceValues.h"

using platform::PreferenceValues;

namespace {

std::string TextOf(const PreferenceValues& values, const char* key) {
  const std::string* text = values.Get<std::string>(key);
  return text ? *text : "<absent>";
}

}  // namespace

// Texts are rewritten through remembered entries; keys of the same length and last character
// share a place, and each must still land on its own entry.
TEST(PreferenceValues, TextsSharingARememberedPlaceKeepTheirOwnEntries) {
  PreferenceValues values;
  const char* keys[] = {"PlayerMoney1", "PlayerBoost1", "AAAAAAAAAAA1", "PlayerMoney0"};
  for (int round = 0; round < 3; ++round)
    for (const char* key : keys) values.SetText(key, std::string(key) + "=" + std::to_string(round));
  for (const char* key : keys) EXPECT_EQ(TextOf(values, key), std::string(key) + "=2");
  EXPECT_EQ(values.All().size(), 4u);

  // A text over a value of another type replaces it.
  values.Set("PlayerMoney1", 5);
  values.SetText("PlayerMoney1", "7");
  EXPECT_EQ(TextOf(values, "PlayerMoney1"), "7");
}

TEST(PreferenceValues, CopiesAndMovesWriteToTheirOwnEntries) {
  PreferenceValues original;
  original.SetText("PlayerMoney0", "1");
  original.SetText("PlayerCareerMoney0", "2");

  PreferenceValues copy = original;
  copy.SetText("PlayerMoney0", "10");
  original.SetText("PlayerCareerMoney0", "20");
  EXPECT_EQ(TextOf(original, "PlayerMoney0"), "1");
  EXPECT_EQ(TextOf(copy, "PlayerMoney0"), "10");
  EXPECT_EQ(TextOf(copy, "PlayerCareerMoney0"), "2");

  PreferenceValues assigned;
  assigned.SetText("PlayerMoney0", "x");
  assigned = copy;
  assigned.SetText("PlayerMoney0", "100");
  EXPECT_EQ(TextOf(copy, "PlayerMoney0"), "10");
  EXPECT_EQ(TextOf(assigned, "PlayerMoney0"), "100");

  // The moved-from map is empty and its writes stay its own.
  PreferenceValues moved = std::move(copy);
  copy.SetText("PlayerMoney0", "lost?");  // NOLINT(bugprone-use-after-move): reuse is allowed
  moved.SetText("PlayerCareerMoney0", "3");
  EXPECT_EQ(TextOf(moved, "PlayerMoney0"), "10");
  EXPECT_EQ(TextOf(moved, "PlayerCareerMoney0"), "3");
  EXPECT_EQ(TextOf(copy, "PlayerMoney0"), "lost?");
  EXPECT_EQ(copy.All().size(), 1u);
}
