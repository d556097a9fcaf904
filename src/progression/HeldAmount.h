#pragma once
#include <string>

#include "platform/BigInteger.h"

// A held amount (a theme's cash or angels) as a number, parsed again only when the stored text
// changed: the hint scans ask on every credit tick, mostly for the same amount.
class HeldAmount {
 public:
  const platform::BigInteger& Of(const std::string& text) {
    if (!parsed_ || text != text_) {
      text_ = text;
      value_ = platform::BigInteger::Parse(text_).value_or(platform::BigInteger());
      parsed_ = true;
    }
    return value_;
  }

 private:
  bool parsed_ = false;
  std::string text_;
  platform::BigInteger value_;
};
