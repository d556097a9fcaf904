#include "economy/NumberManager.h"

#include <algorithm>

const std::array<std::string, 26> NumberManager::letter = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                           "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                           "s", "t", "u", "v", "w", "x", "y", "z"};
const std::string NumberManager::point = ".";

namespace {

// `head` holds the leading digits of an amount of `length` digits: at least six, or all of
// them when it is shorter.
std::string Notation(std::string_view head, std::size_t length, std::string_view sign);

}  // namespace

std::string NumberManager::SwitchNum(std::string_view numString) {
  // A negative amount shows its sign before the notation of its magnitude.
  if (!numString.empty() && numString.front() == '-')
    return Notation(numString.substr(1), numString.size() - 1, "-");
  return Notation(numString, numString.size(), "");
}

std::string NumberManager::SwitchNumOfHead(std::string_view head, std::size_t length) {
  return Notation(head.substr(0, std::min(length, head.size())), length, "");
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
  if (length < 7) {
    std::string result(sign);
    result.append(head.substr(0, length));
    return result;
  }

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
    suffix1 = NumberManager::letter[first];
    suffix2 = NumberManager::letter[groups % 26];
  }

  std::string result;
  result.reserve(sign.size() + whole + 1 + 3 + 2);
  result.append(sign);
  result.append(head.substr(0, whole));
  result.append(NumberManager::point);
  result.append(head.substr(std::min(whole, head.size()), 3));
  result.append(suffix1);
  result.append(suffix2);
  return result;
}

}  // namespace
