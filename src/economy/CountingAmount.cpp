#include "economy/CountingAmount.h"

#include <algorithm>
#include <cmath>

#include "economy/NumberManager.h"

using platform::BigInteger;

namespace {

// Steps of the eased fraction: fine enough that every shown digit moves; a power of two, so
// the division by it is a shift.
constexpr unsigned kStepBits = 12;
constexpr int kSteps = 1 << kStepBits;

float EaseOut(float u) {
  const float v = 1 - u;
  return 1 - v * v * v;
}

}  // namespace

void CountingAmount::Attach(platform::Node* label) {
  label_ = label;
  if (!label_) return;
  ticker_ = label_->AddChild("counting");
  ticker_->size = {0, 0};
  ticker_->AddTicker([this](float dt) { Step(dt); });
  ticker_->SetActive(false);
}

void CountingAmount::Show(const BigInteger& amount, const std::string& text) {
  if (!label_) return;
  // The same total again (a credit of nothing) lets a count under way run on.
  if (counting() && amount == to_) return;
  const bool gain = shownOnce_ && amount > shown_;
  shownOnce_ = true;
  if (!gain) {
    // A loss, the same amount, or the first one: the label says it at once.
    ticker_->SetActive(false);
    shown_ = amount;
    to_ = amount;
    platform::SetText(label_, text);
    return;
  }
  // A gain too small to move the digits shown (late in the game, a credit beside the cash)
  // has nothing to count: every value in between reads the same.
  digits_.clear();
  if (shown_.Sign() < 0) digits_.push_back('-');
  shown_.AppendLeadingDigits(digits_, 6);
  if (NumberManager::SwitchNum(digits_) == text) {
    ticker_->SetActive(false);
    shown_ = amount;
    to_ = amount;
    platform::SetText(label_, text);
    return;
  }
  // A new gain while counting starts from the value in between, so the count never goes back.
  from_ = shown_;
  to_ = amount;
  toText_ = text;
  span_ = to_;
  span_ -= from_;
  time_ = 0;
  ticker_->SetActive(true);
}

void CountingAmount::Step(float dt) {
  time_ += dt;
  if (time_ >= kSeconds) {
    shown_ = to_;
    platform::SetText(label_, toText_);
    ticker_->SetActive(false);
    return;
  }
  const int k = static_cast<int>(std::lround(EaseOut(time_ / kSeconds) * kSteps));
  shown_ = span_;
  shown_ *= int64_t{k};
  shown_.DivideByPowerOfTwo(kStepBits);
  shown_ += from_;
  // Every frame while counting: the short notation needs the length and six leading digits,
  // not a full decimal conversion of an amount of hundreds of digits.
  digits_.clear();
  if (shown_.Sign() < 0) digits_.push_back('-');
  shown_.AppendLeadingDigits(digits_, 6);
  platform::SetText(label_, NumberManager::SwitchNum(digits_));
}
