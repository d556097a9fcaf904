/*
 * Checks that decimal digit text is turned into short notation. Up to six digits stay as written;
 * longer text keeps one to three leading digits, three more after the point, cut and not rounded,
 * and a suffix set by the length. SwitchNum takes the whole text, while WriteNumOfHead takes the
 * first digits and the full length and must give the same result.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/NumberManager.h"

TEST(NumberManager, SwitchNumTable) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"0", "0"},
      {"999999", "999999"},
      {"1000000", "1.000m"},
      {"1999999", "1.999m"},
      {"12345678", "12.345m"},
      {"123456789", "123.456m"},
      {"1234567890", "1.234b"},
      {"1234567890123", "1.234t"},
      {"999999999999999", "999.999t"},
      {"1000000000000000", "1.000aa"},
      {"12345678901234567", "12.345aa"},
      {"1234567890123456789", "1.234ab"},
      {"1" + std::string(92, '0'), "100.000az"},
      {"1" + std::string(93, '0'), "1.000ba"},
      {"1" + std::string(171, '0'), "1.000ca"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberManager::SwitchNum(c.in), c.out) << c.in.size();
}

TEST(NumberManager, SwitchNumIsTotalAtAnyLength) {
  // The largest amount the game can hold has 1927 digits; far longer texts still format.
  for (std::size_t length : {300u, 1927u, 1928u, 2100u, 10000u}) {
    const std::string out = NumberManager::SwitchNum(std::string(length, '9'));
    ASSERT_GE(out.size(), 6u) << length;
    // The point stands after length % 3 digits, or after three when that is 0: 300 nines start
    // with 999.999, 1927 nines with 9.999.
    EXPECT_EQ(out.find('.'), length % 3 == 0 ? 3u : length % 3) << length;
  }
  // 1927 digits are 642 groups of three behind one leading digit. The suffix aa belongs to five
  // groups, so this one lies 637 steps further: 24 * 26 + 13, which is y and n.
  EXPECT_EQ(NumberManager::SwitchNum(std::string(1927, '9')).substr(5), "yn");
}

TEST(NumberManager, ANegativeAmountShowsMinusAndTheNotationOfItsMagnitude) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"-123456", "-123456"}, {"-123456789", "-123.456m"}, {"-1000000000000000", "-1.000aa"}, {"-", "-"}, {"-0", "-0"}};
  for (const auto& c : cases) EXPECT_EQ(NumberManager::SwitchNum(c.in), c.out) << c.in;
}

TEST(NumberManager, TheLeadingDigitsAndTheLengthGiveTheNotationOfTheWholeAmount) {
  // A head of eight digits (what the counting label estimates) or of all the digits when shorter.
  for (const std::string& full :
       std::initializer_list<std::string>{"7", "123456", "1234567", "12345678", "98765432109",
                                          "31415926" + std::string(290, '5'), "1" + std::string(1926, '0')}) {
    // The notation shows six leading digits at most, so eight are enough; substr returns the whole
    // text when it is shorter.
    const std::string head = full.substr(0, 8);
    char out[NumberManager::kNotationBytes];
    const std::size_t size = NumberManager::WriteNumOfHead(out, head, full.size());
    EXPECT_EQ(std::string(out, size), NumberManager::SwitchNum(full)) << full.size();
  }
}
