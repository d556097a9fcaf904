#include "platform/BigInteger.h"

#include <gtest/gtest.h>

#include <string>

using platform::BigInteger;

TEST(BigInteger, ParseAcceptsOnlyOptionalMinusAndDigits) {
  struct Case {
    std::string text;
    bool ok;
    std::string value;
  };
  const Case cases[] = {
      {"0", true, "0"},       {"-8", true, "-8"},     {"000123", true, "123"},
      {"", false, ""},        {"-", false, ""},       {"+5", false, ""},
      {" 5", false, ""},      {"5 ", false, ""},      {"1e5", false, ""},
      {"12a", false, ""},     {"--1", false, ""},     {"0x10", false, ""},
      {std::string("1\0" "2", 3), false, ""},
  };
  for (const Case& c : cases) {
    auto v = BigInteger::Parse(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (v && c.ok) {
      EXPECT_EQ(v->ToString(), c.value);
    }
  }
}

TEST(BigInteger, ArithmeticOnLongValues) {
  const BigInteger a = *BigInteger::Parse(std::string(300, '9'));
  const BigInteger one = 1;
  EXPECT_EQ((a + one).ToString(), "1" + std::string(300, '0'));
  EXPECT_EQ((a * a / a), a);
  EXPECT_EQ((BigInteger(-7) / BigInteger(2)).ToString(), "-3");  // truncates toward zero
  EXPECT_EQ(BigInteger(-9).Abs(), BigInteger(9));
  EXPECT_EQ(BigInteger(99).Sqrt(), BigInteger(9));
  EXPECT_EQ(BigInteger::Pow(10, 14).ToString(), "1" + std::string(14, '0'));
  EXPECT_LT(BigInteger(-1), BigInteger(0));
  EXPECT_EQ(BigInteger(int64_t{9000000000}).ToString(), "9000000000");
  EXPECT_EQ((BigInteger(5) / BigInteger(0)), BigInteger(0));
}

TEST(BigInteger, ResultsBeyondCapacitySaturateKeepingSign) {
  const BigInteger& max = BigInteger::Max();
  EXPECT_EQ(max.ToString().size(), 1927u);
  EXPECT_EQ(max + BigInteger(1), max);
  EXPECT_EQ(max * max, max);
  EXPECT_EQ(-max - BigInteger(1), -max);
  EXPECT_EQ(BigInteger::Pow(3, 100000), max);
  // Long texts saturate on parsing instead of growing without bound.
  EXPECT_EQ(*BigInteger::Parse(std::string(5000, '7')), max);
  EXPECT_EQ(*BigInteger::Parse("-" + std::string(5000, '7')), -max);
  EXPECT_EQ(*BigInteger::Parse(std::string(4000, '0') + "12"), BigInteger(12));
}
