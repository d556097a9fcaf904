#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/BigInteger.h"

// The short notation of amounts: 999999, 1.234m, 12.345b, 1.000aa, ...
class NumberManager {
 public:
  static const std::array<std::string, 26> letter;
  static const std::string point;

  // How amounts of seven digits or more are written, as the player chose in the settings:
  // the game's letters (1.234aa), scientific (1.234e15) or engineering (12.34e15), four
  // digits cut, never rounded.
  enum class Style { letters = 0, scientific = 1, engineering = 2 };
  static inline Style notation = Style::letters;

  // Up to six digits in full; then three cut (never rounded) digits after the point and a
  // suffix. Any text is accepted: input outside the notation's range never reads out of bounds.
  static std::string SwitchNum(std::string_view numString);
  // The same for an amount held as a number, without writing out all its digits; `before`
  // goes in front ("$", "+").
  // The same for an amount of `length` digits of which only the leading ones are at hand
  // (at least six, or all of them when it is shorter), written into a buffer without any sign;
  // returns the length written.
  static constexpr std::size_t kNotationBytes = 16;
  static std::size_t WriteNumOfHead(char (&out)[kNotationBytes], std::string_view head, std::size_t length);
  static std::string SwitchNumOf(const platform::BigInteger& amount, std::string_view before = {});
};
