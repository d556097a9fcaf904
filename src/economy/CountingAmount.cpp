#include "economy/CountingAmount.h"

#include <algorithm>
#include <charconv>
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

const BigInteger& CountingAmount::Shown() {
  if (shownStep_ >= 0) {
    shown_ = span_;
    shown_ *= int64_t{shownStep_};
    shown_.DivideByPowerOfTwo(kStepBits);
    shown_ += from_;
    shownStep_ = -1;
  }
  return shown_;
}

bool CountingAmount::EstimateHead(int step, uint64_t& head) {
  // (from + span·step/2^12) / 10^e as from/10^e + span/10^e·step/2^12 in doubles: each within a
  // few parts in 10^16 of the exact quotient, far below the margin kept to a whole number. The
  // power of ten is found again only when the length moves, so a step is a multiply and an add.
  constexpr std::size_t kKeep = 6;
  constexpr double kMargin = 1e-6;
  if (!estimates || from_.Sign() < 0 || span_.Sign() <= 0) return false;
  const double t = static_cast<double>(step) / kSteps;
  double quotient = fromQuotient_ + spanQuotient_ * t;
  if (!(quotient >= 1e7 && quotient < 1e8)) {
    const long double value = fromEstimate_ + spanEstimate_ * static_cast<long double>(t);
    if (!(value >= 1e30L) || !std::isfinite(value)) return false;
    const auto length = static_cast<std::size_t>(std::floor(std::log10(value))) + 1;
    // Never short natively (the value is past 10^30); where long double is only emulated, as
    // under valgrind, the logarithm can come out as nonsense, and the exact value stands in.
    if (length < 30) return false;
    bool found = false;
    // A quotient of kKeep + 2 digits; the log may be one off next to a power of ten.
    for (std::size_t e : {length - kKeep - 2, length - kKeep - 1, length - kKeep - 3}) {
      const long double power = BigInteger::Pow(BigInteger(10), static_cast<unsigned>(e)).ToLongDouble();
      fromQuotient_ = static_cast<double>(fromEstimate_ / power);
      spanQuotient_ = static_cast<double>(spanEstimate_ / power);
      quotient = fromQuotient_ + spanQuotient_ * t;
      if (quotient >= 1e7 && quotient < 1e8) {
        powerExponent_ = e;
        powerEstimate_ = power;
        found = true;
        break;
      }
    }
    if (!found) {
      fromQuotient_ = spanQuotient_ = 0;
      powerEstimate_ = 0;
      return false;
    }
  }
  const double whole = std::floor(quotient);
  const double fraction = quotient - whole;
  if (!(fraction > kMargin && fraction < 1 - kMargin)) return false;
  head = static_cast<uint64_t>(whole);
  return true;
}

void CountingAmount::Show(const BigInteger& amount, const std::string& text) {
  if (!label_) return;
  Shown();  // a count under way goes on from the exact value it shows
  // The same total again (a credit of nothing) lets a count under way run on.
  if (counting() && amount == to_) return;
  const bool gain = shownOnce_ && amount > shown_;
  shownOnce_ = true;
  headShown_ = kNoHead;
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
  small_ = from_.Sign() >= 0 && to_.BitLength() < 63;
  fromSmall_ = small_ ? static_cast<uint64_t>(from_.ToInt64()) : 0;
  spanSmall_ = small_ ? static_cast<uint64_t>(span_.ToInt64()) : 0;
  fromEstimate_ = from_.ToLongDouble();
  spanEstimate_ = span_.ToLongDouble();
  // The power of ten of the last count mostly fits this one too; else the first step finds one.
  fromQuotient_ = powerEstimate_ > 0 ? static_cast<double>(fromEstimate_ / powerEstimate_) : 0;
  spanQuotient_ = powerEstimate_ > 0 ? static_cast<double>(spanEstimate_ / powerEstimate_) : 0;
  time_ = 0;
  ticker_->SetActive(true);
}

void CountingAmount::Step(float dt) {
  time_ += dt;
  if (time_ >= kSeconds) {
    shown_ = to_;
    shownStep_ = -1;
    headShown_ = kNoHead;
    platform::SetText(label_, toText_);
    ticker_->SetActive(false);
    return;
  }
  const int k = static_cast<int>(std::lround(EaseOut(time_ / kSeconds) * kSteps));
  shownStep_ = k;
  // Every frame while counting: the short notation needs the length and six leading digits,
  // not a full decimal conversion of an amount of hundreds of digits, and mostly not even
  // the exact value in between. Eight digits are estimated and six at most are shown, so a
  // frame whose six come out as on the frame before has nothing to write.
  if (small_ && estimates) {
    // from + floor(span·k / 2^12), as Shown() would make it, without overflowing 64 bits.
    const auto step = static_cast<uint64_t>(k);
    const uint64_t value =
        fromSmall_ + (spanSmall_ >> kStepBits) * step + (((spanSmall_ & (kSteps - 1)) * step) >> kStepBits);
    char digits[24];
    const auto size = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    char text[NumberManager::kNotationBytes];
    platform::SetText(label_, {text, NumberManager::WriteNumOfHead(text, {digits, size}, size)});
    return;
  }
  uint64_t head = 0;
  if (EstimateHead(k, head)) {
    const uint64_t shownPart = head / 100;
    if (shownPart == headShown_ && powerExponent_ == headExponent_) return;
    headShown_ = shownPart;
    headExponent_ = powerExponent_;
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, head).ptr;
    const auto size = static_cast<std::size_t>(end - digits);
    char text[NumberManager::kNotationBytes];
    const std::size_t written = NumberManager::WriteNumOfHead(text, {digits, size}, size + powerExponent_);
    platform::SetText(label_, {text, written});
    return;
  }
  headShown_ = kNoHead;
  digits_.clear();
  const BigInteger& shown = Shown();
  if (shown.Sign() < 0) digits_.push_back('-');
  shown.AppendLeadingDigits(digits_, 6);
  platform::SetText(label_, NumberManager::SwitchNum(digits_));
}
