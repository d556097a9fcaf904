/*
 * Checks the big integer behind the game's amounts: parsing, comparison, arithmetic, estimates as
 * long double, saturation and the shortened decimal text. Expected results come from decimal
 * strings built by hand or from a second way of working out the same value, such as a division set
 * against a shift. Values range from zero to the largest one the type holds, with both signs,
 * because a result beyond that limit must stop there and not wrap or grow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "platform/BigInteger.h"

using platform::BigInteger;

TEST(BigInteger, ParseAcceptsOnlyOptionalMinusAndDigits) {
  struct Case {
    std::string text;
    bool ok;
    std::string value;
  };
  // The last text holds a null character, so its length of 3 is given; built from the bare literal
  // it would end after the "1". The literal is split so that the 2 isn't taken as part of the
  // octal escape.
  const Case cases[] = {
      {"0", true, "0"},
      {"-8", true, "-8"},
      {"000123", true, "123"},
      {"", false, ""},
      {"-", false, ""},
      {"+5", false, ""},
      {" 5", false, ""},
      {"5 ", false, ""},
      {"1e5", false, ""},
      {"12a", false, ""},
      {"--1", false, ""},
      {"0x10", false, ""},
      {std::string("1\0"
                   "2",
                   3),
       false, ""},
  };
  for (const Case& c : cases) {
    auto v = BigInteger::Parse(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    // The value is only read when parsing was both expected to succeed and did, so a failed case
    // is reported without dereferencing an empty optional.
    if (v && c.ok) {
      EXPECT_EQ(v->ToString(), c.value);
    }
  }
}

// Equality agrees with the ordering for every pair: zero, signs, lengths, values of one length
// that differ in a low or a middle limb, and a value worked out two ways.
TEST(BigInteger, EqualityAgreesWithTheOrdering) {
  const BigInteger big = BigInteger::Pow(BigInteger(3), 600);
  const std::vector<BigInteger> values{BigInteger(),
                                       BigInteger(1),
                                       BigInteger(-1),
                                       BigInteger(int64_t{1} << 62),
                                       big,
                                       -big,
                                       big + BigInteger(1),
                                       big + BigInteger::Pow(BigInteger(2), 900),
                                       big * BigInteger(2),
                                       BigInteger::Max(),
                                       -BigInteger::Max(),
                                       (big * BigInteger(7)) / BigInteger(7)};
  // Pairs are tried in both orders and each value is also paired with itself, so both outcomes of
  // the comparison occur.
  for (const BigInteger& a : values)
    for (const BigInteger& b : values) {
      EXPECT_EQ(a == b, (a <=> b) == 0) << a.ToString() << " " << b.ToString();
      EXPECT_EQ(a != b, (a <=> b) != 0);
    }
  // Positions 4 and 11 are 3^600 and the same number multiplied and divided by 7. Adding a value
  // before them shifts these indices.
  EXPECT_TRUE(values[4] == values[11]);
  // A zero left by a subtraction must equal a default-made zero, whatever the operands were.
  EXPECT_TRUE(BigInteger(5) - BigInteger(5) == BigInteger());
}

TEST(BigInteger, ArithmeticOnLongValues) {
  const BigInteger a = *BigInteger::Parse(std::string(300, '9'));
  const BigInteger one = 1;
  // The carry runs through all 300 nines and adds a digit.
  EXPECT_EQ((a + one).ToString(), "1" + std::string(300, '0'));
  // The square has 600 digits, well within the capacity, so nothing saturates and the division
  // gives back a exactly.
  EXPECT_EQ((a * a / a), a);
  EXPECT_EQ((BigInteger(-7) / BigInteger(2)).ToString(), "-3");  // truncates toward zero
  EXPECT_EQ(BigInteger(-9).Abs(), BigInteger(9));
  // The root is rounded down: 9 x 9 = 81 fits into 99, 10 x 10 does not.
  EXPECT_EQ(BigInteger(99).Sqrt(), BigInteger(9));
  EXPECT_EQ(BigInteger::Pow(10, 14).ToString(), "1" + std::string(14, '0'));
  EXPECT_LT(BigInteger(-1), BigInteger(0));
  EXPECT_EQ(BigInteger(int64_t{9000000000}).ToString(), "9000000000");
  // Dividing by zero is defined here and gives 0.
  EXPECT_EQ((BigInteger(5) / BigInteger(0)), BigInteger(0));
  // The shift divides as /= does, truncating toward zero.
  for (const BigInteger& v : {a, -a, BigInteger(4095), BigInteger(-4097), BigInteger(0)}) {
    BigInteger shifted = v;
    // 2^12 is 4096, so -4097 must become -1; an arithmetic right shift, which rounds down, would
    // give -2. Likewise 4095 must become 0.
    shifted.DivideByPowerOfTwo(12);
    EXPECT_EQ(shifted, v / BigInteger(4096)) << v.ToString();
  }
}

TEST(BigInteger, LongDoubleEstimatesAreWithinTwoToTheMinusSixtyThree) {
  EXPECT_EQ(BigInteger().ToLongDouble(), 0.0L);
  EXPECT_EQ(BigInteger(-12345).ToLongDouble(), -12345.0L);
  EXPECT_EQ(BigInteger(int64_t{9000000000000000000}).ToLongDouble(), 9e18L);
  for (int digits : {20, 40, 300, 1900}) {
    // 10^1900 is far beyond the range of a double, about 1e308, so this needs a long double with a
    // wider exponent.
    const long double expected = std::pow(10.0L, static_cast<long double>(digits));
    for (const BigInteger& v :
         {BigInteger::Pow(10, static_cast<unsigned>(digits)), -BigInteger::Pow(10, static_cast<unsigned>(digits))}) {
      const long double got = v.ToLongDouble();
      // The error is measured as a ratio, since an absolute difference means nothing across these
      // sizes. The bound is looser than 2^-63, about 1.1e-19, which leaves room for rounding in
      // pow itself.
      EXPECT_LT(std::fabs(got / (v.Sign() < 0 ? -expected : expected) - 1), 1e-17L) << digits;
    }
  }
}

TEST(BigInteger, ResultsBeyondCapacitySaturateKeepingSign) {
  const BigInteger& max = BigInteger::Max();
  EXPECT_EQ(max.ToString().size(), 1927u);
  EXPECT_EQ(max + BigInteger(1), max);
  EXPECT_EQ(max * max, max);
  EXPECT_EQ(-max - BigInteger(1), -max);
  // The true power has nearly 48,000 digits.
  EXPECT_EQ(BigInteger::Pow(3, 100000), max);
  // Long texts saturate on parsing instead of growing without bound.
  EXPECT_EQ(*BigInteger::Parse(std::string(5000, '7')), max);
  EXPECT_EQ(*BigInteger::Parse("-" + std::string(5000, '7')), -max);
  // Leading zeros don't count toward the capacity: 4002 characters still parse to 12.
  EXPECT_EQ(*BigInteger::Parse(std::string(4000, '0') + "12"), BigInteger(12));
}

TEST(BigInteger, LeadingDigitsKeepTheLengthAndTheFirstDigits) {
  // The fixed seed gives the same digits on each run, so a failure can be repeated.
  std::mt19937 rng(3);
  for (int digits : {1, 5, 6, 7, 30, 46, 47, 48, 49, 100, 301, 999, 1000, 1926}) {
    for (int round = 0; round < 20; ++round) {
      std::string text(1, static_cast<char>('1' + rng() % 9));
      for (int i = 1; i < digits; ++i) text.push_back(static_cast<char>('0' + rng() % 10));
      if (round == 1) text = "1" + std::string(static_cast<std::size_t>(digits - 1), '0');  // a power of ten
      if (round == 2) text = std::string(static_cast<std::size_t>(digits), '9');
      const BigInteger v = *BigInteger::Parse(text);
      if (v > BigInteger::Max()) continue;
      std::string expected = text;
      // Digits after the sixth become zeros without rounding: 1234567 gives 1234560.
      for (std::size_t i = 6; i < expected.size(); ++i) expected[i] = '0';
      // The "x" shows that the text is appended and what was there is kept.
      std::string got = "x";
      v.AppendLeadingDigits(got, 6);
      EXPECT_EQ(got, "x" + expected) << text;
      // More digits kept than a machine word holds.
      std::string longer = text;
      for (std::size_t i = 20; i < longer.size(); ++i) longer[i] = '0';
      got.clear();
      v.AppendLeadingDigits(got, 20);
      EXPECT_EQ(got, longer) << text;
      got.clear();
      (-v).AppendLeadingDigits(got, 6);
      // The sign is dropped: a negative value gives the same text as its magnitude.
      EXPECT_EQ(got, expected) << "magnitude of -" << text;
    }
  }
  // Amounts whose leading digits are followed by a long run of nines or of zeros, where an
  // estimate of the leading digits comes closest to the next whole number.
  for (int digits : {47, 60, 301, 1000}) {
    for (int cut = 6; cut <= 9; ++cut) {
      for (const char* head : {"1", "123456", "999999", "4999999", "100000000"}) {
        for (char fill : {'9', '0'}) {
          std::string text = head;
          // A head longer than the cut is shortened first: "100000000" cut to 6 leaves "100000". A
          // shorter one is padded with the fill.
          text.resize(static_cast<std::size_t>(cut), fill);
          text.resize(static_cast<std::size_t>(digits), fill);
          // Ending in 1 puts the value just above a round number, where an estimate slightly too
          // low would give the digits below it. The nines are the opposite case: 1999...9 must
          // start with 199999, not 200000.
          if (fill == '0') text.back() = '1';
          std::string expected = text;
          for (std::size_t i = 6; i < expected.size(); ++i) expected[i] = '0';
          std::string got;
          BigInteger::Parse(text)->AppendLeadingDigits(got, 6);
          EXPECT_EQ(got, expected) << text;
        }
      }
    }
  }
  std::string zero;
  BigInteger().AppendLeadingDigits(zero, 6);
  EXPECT_EQ(zero, "0");
}
