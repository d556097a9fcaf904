#pragma once
#include <cstdint>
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
  // Whether the digits in between may come from estimates or machine integers rather than
  // the exact big-integer value (they are checked, so the texts are the same either way; tests
  // compare the two).
  static inline bool estimates = true;

  // Adds the counting child to a node carrying a label.
  void Attach(platform::Node* label);
  // Shows `amount` (whose short notation is `text`), counting up from what shows now when
  // it is a gain.
  void Show(const platform::BigInteger& amount, const std::string& text);
  bool counting() const { return ticker_ && ticker_->activeSelf(); }
  platform::Node* label() const { return label_; }

 private:
  void Step(float dt);
  // The exact value in between for the step last shown, worked out only when asked for.
  const platform::BigInteger& Shown();
  // The eight leading digits of the step's value from estimates (the value has
  // 8 + powerExponent_ digits); false where they are too close to call and the exact value
  // must be written out.
  bool EstimateHead(int step, uint64_t& head);

  platform::Node* label_ = nullptr;
  platform::Node* ticker_ = nullptr;
  bool shownOnce_ = false;
  float time_ = 0;
  platform::BigInteger from_, to_, shown_, span_;
  int shownStep_ = -1;  // the step shown_ still has to be brought to, or -1 when current
  long double fromEstimate_ = 0, spanEstimate_ = 0;
  // from and span over 10^powerExponent_, the power that gives the value in between eight
  // leading digits; kept while the count's length stays.
  std::size_t powerExponent_ = 0;
  long double powerEstimate_ = 0;  // 10^powerExponent_, or 0 while none is found
  // The six leading digits and the power last written from estimates, so a frame that would
  // write the same text skips it.
  static constexpr uint64_t kNoHead = UINT64_MAX;
  uint64_t headShown_ = kNoHead;
  std::size_t headExponent_ = 0;
  double fromQuotient_ = 0, spanQuotient_ = 0;
  // A count that stays below 2^63 (the first hours of a game) works the value in between out
  // exactly in machine integers.
  bool small_ = false;
  uint64_t fromSmall_ = 0, spanSmall_ = 0;
  std::string toText_;
  std::string digits_;  // scratch for the decimal text of the value in between
};
