#include "model/MaxLevelWalk.h"

#include <algorithm>
#include <bit>

using platform::BigInteger;

namespace model {

namespace {

void AppendBase3(std::string& out, uint64_t v) {
  char buf[48];
  std::size_t n = 0;
  while (v > 0) {
    buf[n++] = static_cast<char>('0' + v % 3);
    v /= 3;
  }
  while (n > 0) out.push_back(buf[--n]);
}

// The counter's state compared bit for bit, as the walk it starts depends on every bit.
bool SameBits(const TripleClock& a, const TripleClock& b) {
  return std::bit_cast<uint32_t>(a.frac) == std::bit_cast<uint32_t>(b.frac) && a.ready == b.ready &&
         std::bit_cast<uint32_t>(a.p2) == std::bit_cast<uint32_t>(b.p2);
}

}  // namespace

int WalkLevels(TripleClock clock, const BigInteger& money, BigInteger sum, BigInteger step, BigInteger& cost) {
  constexpr int kLongestRun = 1 << 20;
  const BigInteger& ceiling = BigInteger::Max();
  BigInteger room, add;
  int n = 0;
  while (money >= sum && sum < ceiling) {
    // Count the flat levels before the next tripling on a copy of the counter.
    TripleClock ahead = clock;
    int run = 0;
    while (run < kLongestRun) {
      TripleClock probe = ahead;
      if (probe.Next()) break;
      ahead = probe;
      ++run;
    }
    if (run == 0) {
      clock.Next();
      step *= int64_t{3};
      sum += step;
      ++n;
      continue;
    }
    // The sum before the run's last level: if the money covers it, the whole run is bought.
    add = step;
    add *= BigInteger(run - 1);
    add += sum;
    if (money >= add) {
      sum = add;
      sum += step;
      n += run;
      clock = ahead;
      continue;
    }
    // The walk stops inside the run, after the levels the money still covers.
    room = money;
    room -= sum;
    room /= step;
    const int levels = static_cast<int>(room.ToInt64()) + 1;
    add = step;
    add *= BigInteger(levels);
    sum += add;
    n += levels;
    break;
  }
  cost = sum;
  cost -= step;
  return n;
}

void MaxLevelWalk::Restart(const TripleClock& start) {
  start_ = start;
  clock_ = start;
  open_ = 0;
  lengths_.clear();
  before_.clear();
  carry_.clear();
  digits_.clear();
  levels_ = 0;
  window_ = false;
}

void MaxLevelWalk::Complete(std::size_t count) {
  if (count <= lengths_.size()) return;
  // The counter turns in locals: nothing the stretches are written to can alias them.
  TripleClock clock = clock_;
  int open = open_;
  uint64_t carry = carry_.empty() ? 0 : carry_.back();
  while (lengths_.size() < count) {
    if (!clock.Next()) {
      ++open;
      continue;
    }
    // The tripling level opens the next stretch; the one before is complete.
    const uint64_t v = carry + static_cast<uint64_t>(open);
    before_.push_back(levels_);
    lengths_.push_back(open);
    levels_ += open;
    digits_.push_back(static_cast<char>('0' + v % 3));
    carry = v / 3;
    carry_.push_back(carry);
    open = 1;
  }
  clock_ = clock;
  open_ = open;
}

int MaxLevelWalk::Compare(uint64_t high, std::size_t pos, const std::string& q) {
  scratch_.clear();
  AppendBase3(scratch_, high);
  // Digits of the value, most significant first, as high then digits_[pos-1] … digits_[0].
  std::size_t top = pos;  // digits of digits_ taking part, leading zeros dropped when high is 0
  if (scratch_.empty())
    while (top > 0 && digits_[top - 1] == '0') --top;
  const std::size_t length = scratch_.size() + top;
  const std::size_t qLength = q == "0" ? 0 : q.size();
  if (length != qLength) return length < qLength ? -1 : 1;
  for (std::size_t k = 0; k < length; ++k) {
    const char v = k < scratch_.size() ? scratch_[k] : digits_[top - 1 - (k - scratch_.size())];
    if (v != q[k]) return v < q[k] ? -1 : 1;
  }
  return 0;
}

int MaxLevelWalk::Walk(const TripleClock& start, const BigInteger& money, const BigInteger& sum0, const BigInteger& s,
                       BigInteger& cost) {
  // Near the capacity the sums saturate and only the plain walk says what happens.
  if (money.BitLength() + 3 > static_cast<std::size_t>(BigInteger::kCapacityBits) || s.Sign() <= 0)
    return WalkLevels(start, money, sum0, s, cost);
  if (money < sum0) {
    cost = sum0;
    cost -= s;
    return 0;
  }
  if (!SameBits(start, start_)) Restart(start);

  // Level i is covered while sum0 + s·P(i-1) <= money, that is P(i-1) <= Q.
  room_ = money;
  room_ -= sum0;
  room_ /= s;
  if (window_ && Slide()) return Answer(sum0, s, cost);

  q_ = room_.ToString(3);
  const std::size_t qLength = q_.size();
  // P after stretch j is at least 3^j (every stretch past the first has a level), so
  // stretch qLength already ends above Q.
  Complete(qLength + 1);

  // The first stretch whose end is above Q holds the first level the money misses.
  std::size_t lo = 0, hi = qLength;
  while (lo < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (Compare(carry_[mid], mid + 1, q_) > 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  const std::size_t j = lo;

  // That stretch in binary: P before it = high·3^j + (digits below 3^j), 3^j, P after it.
  scratch_.clear();
  AppendBase3(scratch_, j > 0 ? carry_[j - 1] : 0);
  scratch_.append(digits_.rend() - static_cast<std::ptrdiff_t>(j), digits_.rend());
  windowJ_ = j;
  windowBefore_ = BigInteger::FromDigits(scratch_, 3);
  windowPow_ = BigInteger::Pow(BigInteger(3), static_cast<unsigned>(j));
  windowAfter_ = windowPow_;
  windowAfter_ *= BigInteger(lengths_[j]);
  windowAfter_ += windowBefore_;
  window_ = true;
  return Answer(sum0, s, cost);
}

bool MaxLevelWalk::Slide() {
  // Money moves little between refreshes: the answer stays in the stretch or its neighbours.
  constexpr int kSteps = 8;
  for (int k = 0; k < kSteps && room_ >= windowAfter_; ++k) {
    ++windowJ_;
    Complete(windowJ_ + 1);
    windowBefore_ = windowAfter_;
    windowPow_ *= int64_t{3};
    term_ = windowPow_;
    term_ *= BigInteger(lengths_[windowJ_]);
    windowAfter_ += term_;
  }
  for (int k = 0; k < kSteps && room_ < windowBefore_ && windowJ_ > 0; ++k) {
    --windowJ_;
    windowPow_ /= int64_t{3};
    windowAfter_ = windowBefore_;
    term_ = windowPow_;
    term_ *= BigInteger(lengths_[windowJ_]);
    windowBefore_ -= term_;
  }
  return windowBefore_ <= room_ && room_ < windowAfter_;
}

int MaxLevelWalk::Answer(const BigInteger& sum0, const BigInteger& s, BigInteger& cost) {
  // In stretch j, P = before + m·3^j: the first level missed is m = floor((Q − before) / 3^j) + 1,
  // and cost = sum0 + s·P(i − 1) with P(i − 1) = before + (m − 1)·3^j.
  term_ = room_;
  term_ -= windowBefore_;
  term_ /= windowPow_;
  const int64_t m = term_.ToInt64() + 1;
  p_ = windowPow_;
  p_ *= BigInteger(m - 1);
  p_ += windowBefore_;
  p_ *= s;
  cost = sum0;
  cost += p_;
  return static_cast<int>(before_[windowJ_] + m);
}

}  // namespace model
