#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/BigInteger.h"
#include "platform/store/PreferenceValues.h"

using platform::PreferenceValues;

namespace {

std::string TextOf(const PreferenceValues& values, const char* key) {
  const std::string* text = values.Get<std::string>(key);
  return text ? *text : "<absent>";
}

}  // namespace

// Entries are read and written through remembered places, far fewer than the keys: keys that
// share a place must still land on their own entries.
TEST(PreferenceValues, KeysSharingARememberedPlaceKeepTheirOwnEntries) {
  PreferenceValues values;
  std::vector<std::string> keys = {"PlayerMoney1", "PlayerBoost1", "AAAAAAAAAAA1", "PlayerMoney0"};
  for (int i = 0; i < 600; ++i) keys.push_back("business" + std::to_string(i) + "id0");
  for (int round = 0; round < 3; ++round) {
    for (const std::string& key : keys) values.SetText(key, key + "=" + std::to_string(round));
    for (std::size_t i = 0; i < keys.size(); i += 7) values.Set(keys[i], static_cast<int32_t>(round));
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i % 7 == 0) {
      ASSERT_NE(values.Get<int32_t>(keys[i]), nullptr) << keys[i];
      EXPECT_EQ(*values.Get<int32_t>(keys[i]), 2) << keys[i];
      EXPECT_EQ(values.Get<std::string>(keys[i]), nullptr) << keys[i];
    } else {
      EXPECT_EQ(TextOf(values, keys[i].c_str()), keys[i] + "=2");
    }
    EXPECT_TRUE(values.Has(keys[i]));
  }
  EXPECT_EQ(values.All().size(), keys.size());
  EXPECT_FALSE(values.Has("business600id0"));
  EXPECT_EQ(values.Find("nothing"), nullptr);

  // A text over a value of another type replaces it.
  values.Set("PlayerMoney1", 5);
  values.SetText("PlayerMoney1", "7");
  EXPECT_EQ(TextOf(values, "PlayerMoney1"), "7");
}

// A number set in place lands as Set would put it: new, over the same type, or over another.
TEST(PreferenceValues, ANumberSetInPlaceReplacesWhateverTheKeyHeld) {
  PreferenceValues values;
  values.SetNumber("countdown0", 1.5f);
  ASSERT_NE(values.Get<float>("countdown0"), nullptr);
  EXPECT_EQ(*values.Get<float>("countdown0"), 1.5f);
  values.SetNumber("countdown0", 0.25f);
  EXPECT_EQ(*values.Get<float>("countdown0"), 0.25f);
  values.SetNumber("countdown0", int32_t{3});
  EXPECT_EQ(values.Get<float>("countdown0"), nullptr);
  ASSERT_NE(values.Get<int32_t>("countdown0"), nullptr);
  EXPECT_EQ(*values.Get<int32_t>("countdown0"), 3);
  values.SetText("money0", "12");
  values.SetNumber("money0", 2.0f);
  EXPECT_EQ(TextOf(values, "money0"), "<absent>");
  EXPECT_EQ(*values.Get<float>("money0"), 2.0f);
  EXPECT_EQ(values.All().size(), 2u);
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

// An amount is kept as its number; whoever reads the key, lists the values or copies them sees
// its text, and a write of another kind over it wins.
TEST(PreferenceValues, AnAmountReadsAsItsTextWhicheverWayItIsRead) {
  const platform::BigInteger big = platform::BigInteger::Pow(7, 400);
  PreferenceValues values;
  values.SetAmount("PlayerMoney0", big);
  EXPECT_EQ(TextOf(values, "PlayerMoney0"), big.ToString());
  values.SetAmount("PlayerMoney0", big + 1);
  values.SetAmount("PlayerMoney0", big + 2);  // only the last is written out
  const platform::PreferenceValue* found = values.Find("PlayerMoney0");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(std::get<std::string>(*found), (big + 2).ToString());
  EXPECT_EQ(values.Get<int32_t>("PlayerMoney0"), nullptr) << "a text, as the stored kind";

  values.SetAmount("PlayerMoney1", 5);
  EXPECT_EQ(std::get<std::string>(values.All().at("PlayerMoney1")), "5");
  values.SetAmount("PlayerMoney1", 6);
  const PreferenceValues copy = values;
  EXPECT_EQ(TextOf(copy, "PlayerMoney1"), "6");
  values.SetAmount("PlayerMoney1", 7);
  PreferenceValues moved = std::move(values);
  EXPECT_EQ(TextOf(moved, "PlayerMoney1"), "7");
  PreferenceValues assigned;
  moved.SetAmount("PlayerMoney1", 8);
  assigned = moved;
  EXPECT_EQ(TextOf(assigned, "PlayerMoney1"), "8");
  moved.SetAmount("PlayerMoney1", 9);
  assigned = std::move(moved);
  EXPECT_EQ(TextOf(assigned, "PlayerMoney1"), "9");

  // Overwritten before it was read: the later write stands, whatever its kind.
  assigned.SetAmount("a", 11);
  assigned.SetText("a", "twelve");
  assigned.SetAmount("b", 13);
  assigned.SetNumber("b", 14.0f);
  assigned.SetAmount("c", 15);
  assigned.Set("c", int32_t{16});
  assigned.SetAmount("d", 17);
  assigned.SetText("d", "");
  EXPECT_EQ(TextOf(assigned, "a"), "twelve");
  EXPECT_EQ(*assigned.Get<float>("b"), 14.0f);
  EXPECT_EQ(*assigned.Get<int32_t>("c"), 16);
  EXPECT_EQ(TextOf(assigned, "d"), "") << "an empty text is a text, not an amount";
  assigned.SetAmount("d", 18);
  EXPECT_EQ(TextOf(assigned, "d"), "18");
}

// More amounts pending than the kept few: the oldest is written out to make room, none lost.
TEST(PreferenceValues, ManyPendingAmountsAreAllKept) {
  PreferenceValues values;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 30; ++i)
      values.SetAmount("amount" + std::to_string(i), platform::BigInteger::Pow(10, 50) * (100 * round + i));
  for (int i = 0; i < 30; ++i)
    EXPECT_EQ(TextOf(values, ("amount" + std::to_string(i)).c_str()),
              (platform::BigInteger::Pow(10, 50) * (200 + i)).ToString());
  EXPECT_EQ(values.All().size(), 30u);
}
