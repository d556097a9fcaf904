// The completion-code parser against a reference model, over a table of cases and random
// inputs.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "bridge/VexNativeCallbacks.h"
#include "bridge/support/VexParse.h"

namespace {

// The definition written out the slow way: '-'? digit+, value within 32 bits.
std::optional<int32_t> Reference(const std::string& s) {
  // The index i moves past an optional minus sign and then over the digits. Any other character
  // ends the scan with nullopt, so a plus sign, a space or a line break is refused wherever it
  // stands.
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && s[i] == '-') {
    negative = true;
    ++i;
  }
  // Catches both the empty text and a lone "-", where no digit is left to read.
  if (i == s.size()) return std::nullopt;
  long long value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    value = value * 10 + (s[i] - '0');
    // Stopping here keeps value from overflowing long long on long digit runs. 2147483648 itself
    // passes, because it is the magnitude of INT32_MIN.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  // With the sign applied, "-2147483648" fits, while "2147483648" is one above INT32_MAX and is
  // refused here.
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

TEST(CompletionCode, TableOfTexts) {
  struct Case {
    const char* text;
    int32_t code;
  };
  const Case cases[] = {
      {"2", 2},
      {"0", 0},
      {"-1", -1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"", 0},
      {" ", 0},
      {" 2", 0},
      {"2 ", 0},
      {"+2", 0},
      {"-", 0},
      {"--2", 0},
      {"0x10", 0},
      {"1e3", 0},
      {"2.0", 0},
      {"abc", 0},
      {"007", 7},
      {"\xe4\xb8\x80", 0},
      {"1\n", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(VexNativeCallbacks::CompletionCode(c.text), c.code) << '"' << c.text << '"';
  // The length is given because a plain C string would end at the NUL and reach the parser as "1".
  EXPECT_EQ(VexNativeCallbacks::CompletionCode(std::string("1\0", 2)), 0) << "an embedded NUL";
}

TEST(CompletionCode, RandomTextsAgreeWithTheReference) {
  std::mt19937 rng(20261223);
  const std::string alphabet = "0123456789-+ x\t.\n,\0\xff";
  for (int round = 0; round < 20000; ++round) {
    std::string s;
    // Lengths up to 14 take in the empty text and numbers longer than the ten digits of INT32_MAX.
    const int length = std::uniform_int_distribution<int>(0, 14)(rng);
    for (int i = 0; i < length; ++i) {
      // Mostly digits, so that in-range and overflowing numbers both come up often.
      const bool digit = std::uniform_int_distribution<int>(0, 3)(rng) != 0;
      s += digit ? static_cast<char>('0' + rng() % 10) : alphabet[rng() % alphabet.size()];
    }
    const auto expected = Reference(s);
    ASSERT_EQ(bridge::ParseDecimalInt32(s), expected) << '"' << s << '"';
    // CompletionCode folds a failed parse into 0, so only the check on ParseDecimalInt32 above can
    // tell "0" from damaged text.
    ASSERT_EQ(VexNativeCallbacks::CompletionCode(s), expected.value_or(0)) << '"' << s << '"';
  }
}

TEST(CompletionCode, EveryBoundaryNumberRoundTrips) {
  for (int64_t v : {int64_t{INT32_MIN}, int64_t{INT32_MIN} + 1, int64_t{-1}, int64_t{0}, int64_t{1},
                    int64_t{INT32_MAX} - 1, int64_t{INT32_MAX}}) {
    EXPECT_EQ(bridge::ParseDecimalInt32(std::to_string(v)), std::optional<int32_t>(static_cast<int32_t>(v)));
  }
  // The values are int64_t so that one step beyond either 32-bit limit can be computed without
  // overflow.
  for (int64_t v : {int64_t{INT32_MIN} - 1, int64_t{INT32_MAX} + 1, int64_t{INT64_MAX}})
    EXPECT_EQ(bridge::ParseDecimalInt32(std::to_string(v)), std::nullopt) << v;
}

}  // namespace
