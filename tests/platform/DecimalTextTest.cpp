/*
 * Checks sums worked out directly on decimal text against BigInteger, which serves as the
 * reference. Fixed cases cover zeros and carries, then seeded random operands cover many lengths,
 * and runs of nines make carries travel far.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/BigInteger.h"
#include "platform/DecimalText.h"

using platform::AddDecimal;
using platform::BigInteger;
using platform::IsPlainDecimal;

TEST(DecimalText, PlainDecimalsAreDigitsWithoutALeadingZero) {
  for (const char* yes : {"0", "7", "10", "999999999999999999999999"}) EXPECT_TRUE(IsPlainDecimal(yes)) << yes;
  for (const char* no : {"", "00", "012", "-1", "+1", " 1", "1 ", "1e3", "1.0", "12a"})
    EXPECT_FALSE(IsPlainDecimal(no)) << no;
}

TEST(DecimalText, SumsMatchTheBigIntegerSums) {
  struct Case {
    const char* sum;
    const char* addend;
  };
  // Carries through every digit, into a new one, shorter and longer operands, zeros.
  for (const Case& c :
       {Case{"0", "0"}, Case{"0", "12345"}, Case{"12345", "0"}, Case{"9", "1"}, Case{"999999999999999999999", "1"},
        Case{"1", "999999999999999999999"}, Case{"500", "500"}, Case{"123456789", "987654321"}}) {
    std::string s = c.sum;
    // The sum replaces the first operand in place, so each test adds to a copy and keeps the
    // original for the reference and the message.
    AddDecimal(s, c.addend);
    EXPECT_EQ(s, (*BigInteger::Parse(c.sum) + *BigInteger::Parse(c.addend)).ToString()) << c.sum << " + " << c.addend;
  }
  std::mt19937 rng(11);
  const auto digits = [&rng](std::size_t n) {
    // The first digit is 1 to 9, because an operand with a leading zero is not a plain decimal.
    std::string t(1, static_cast<char>('1' + rng() % 9));
    while (t.size() < n) t.push_back(static_cast<char>('0' + rng() % 10));
    return t;
  };
  for (int k = 0; k < 300; ++k) {
    // With at most 320 digits each, the sums stay far below the limit where BigInteger saturates.
    const std::string a = digits(1 + rng() % 320), b = digits(1 + rng() % 320);
    std::string s = a;
    AddDecimal(s, b);
    ASSERT_EQ(s, (*BigInteger::Parse(a) + *BigInteger::Parse(b)).ToString()) << a << " + " << b;
  }
  // Long runs of nines carry across the blocks the digits are added in.
  const auto nines = [&rng](std::size_t n) {
    std::string t(1, '9');
    while (t.size() < n) t.push_back(rng() % 8 == 0 ? static_cast<char>('0' + rng() % 10) : '9');
    return t;
  };
  for (int k = 0; k < 300; ++k) {
    // Odd rounds add two runs of nines. Even rounds add a number of one to three digits, whose
    // carry may have to cross the whole run, as in 99999 + 5 = 100004.
    const std::string a = nines(1 + rng() % 100), b = k % 2 ? nines(1 + rng() % 100) : digits(1 + rng() % 3);
    std::string s = a;
    AddDecimal(s, b);
    ASSERT_EQ(s, (*BigInteger::Parse(a) + *BigInteger::Parse(b)).ToString()) << a << " + " << b;
  }
}
