#include "economy/NumberManager.h"

#include <algorithm>
#include <charconv>

const std::array<std::string, 26> NumberManager::letter = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                           "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                           "s", "t", "u", "v", "w", "x", "y", "z"};
const std::string NumberManager::point = ".";

namespace {

// `head` holds the leading digits of an amount of `length` digits: at least six, or all of
// them when it is shorter.
std::string Notation(std::string_view head, std::size_t length, std::string_view sign);

void Put(char*& out, std::string_view text) {
  for (char c : text) *out++ = c;
}

// Four leading digits and the power of ten: one before the point (scientific), or one to
// three so that the power is a multiple of three (engineering).
std::size_t WritePowerOfTen(char (&out)[NumberManager::kNotationBytes], std::string_view head, std::size_t length,
                            bool engineering) {
  // No amount has a billion digits; the exponent always fits the buffer.
  const std::size_t exponent = std::min<std::size_t>(length - 1, 999'999'999);
  const std::size_t whole = engineering ? exponent % 3 + 1 : 1;
  char* at = out;
  Put(at, head.substr(0, whole));
  if (whole < 4) {
    Put(at, NumberManager::point);
    Put(at, head.substr(std::min(whole, head.size()), 4 - whole));
  }
  *at++ = 'e';
  at = std::to_chars(at, out + NumberManager::kNotationBytes, exponent - (whole - 1)).ptr;
  return static_cast<std::size_t>(at - out);
}

}  // namespace

std::string NumberManager::SwitchNum(std::string_view numString) {
  // A negative amount shows its sign before the notation of its magnitude.
  if (!numString.empty() && numString.front() == '-') return Notation(numString.substr(1), numString.size() - 1, "-");
  return Notation(numString, numString.size(), "");
}

std::size_t NumberManager::WriteNumOfHead(char (&out)[kNotationBytes], std::string_view head, std::size_t length) {
  // Byte by byte into a buffer: the counting cash label writes one every frame.
  char* at = out;
  if (length < 7) {
    Put(at, head.substr(0, length));
    return static_cast<std::size_t>(at - out);
  }
  if (notation != Style::letters) return WritePowerOfTen(out, head, length, notation == Style::engineering);
  std::size_t whole;
  std::string_view suffix1, suffix2;
  if (length <= 9) {
    whole = length - 6;
    suffix1 = "m";
  } else if (length <= 12) {
    whole = length - 9;
    suffix1 = "b";
  } else if (length <= 15) {
    whole = length - 12;
    suffix1 = "t";
  } else {
    whole = length % 3 == 0 ? 3 : length % 3;
    const std::size_t groups = (length - 16) / 3;
    // Beyond "zz" (far past the big-integer capacity) the first letter stays at "z".
    const std::size_t first = groups / 26 < 26 ? groups / 26 : 25;
    suffix1 = letter[first];
    suffix2 = letter[groups % 26];
  }
  Put(at, head.substr(0, whole));
  Put(at, point);
  Put(at, head.substr(std::min(whole, head.size()), 3));
  Put(at, suffix1);
  Put(at, suffix2);
  return static_cast<std::size_t>(at - out);
}

std::string NumberManager::SwitchNumOf(const platform::BigInteger& amount, std::string_view before) {
  // The notation reads the length and at most six leading digits.
  std::string digits;
  amount.AppendLeadingDigits(digits, 6);
  std::string prefix(before);
  if (amount.Sign() < 0) prefix.push_back('-');
  return Notation(digits, digits.size(), prefix);
}

namespace {

std::string Notation(std::string_view head, std::size_t length, std::string_view sign) {
  char digits[NumberManager::kNotationBytes];
  const std::size_t size = NumberManager::WriteNumOfHead(digits, head, length);
  std::string result;
  result.reserve(sign.size() + size);
  result.append(sign);
  result.append(digits, size);
  return result;
}

}  // namespace
