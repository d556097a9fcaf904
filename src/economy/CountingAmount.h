#pragma once
#include <string>

#include "platform/BigInteger.h"
#include "platform/Node.h"

// An amount label that counts up to a gain over a fraction of a second instead of jumping,
// and always ends on the exact text of the amount it was given last. Losses and the first
// amount shown jump at once. The counting runs in a ticker on a child of the label that is
// shown only while it counts, so an idle counter costs a frame nothing.
class CountingAmount {
 public:
  static constexpr float kSeconds = 0.45f;

  // Adds the counting child to a node carrying a label.
  void Attach(platform::Node* label);
  // Shows `amount` (whose short notation is `text`), counting up from what shows now when
  // it is a gain.
  void Show(const platform::BigInteger& amount, const std::string& text);
  bool counting() const { return ticker_ && ticker_->activeSelf(); }
  platform::Node* label() const { return label_; }

 private:
  void Step(float dt);

  platform::Node* label_ = nullptr;
  platform::Node* ticker_ = nullptr;
  bool shownOnce_ = false;
  float time_ = 0;
  platform::BigInteger from_, to_, shown_, span_;
  std::string toText_;
  std::string digits_;  // scratch for the decimal text of the value in between
};
