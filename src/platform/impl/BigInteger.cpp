#include "platform/BigInteger.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/store/RecentValues.h"

namespace platform {

static_assert(sizeof(long) == sizeof(int64_t), "the machine-integer operations pass int64_t as long");

namespace {

static_assert(GMP_NUMB_BITS == 64, "limbs are read as 64-bit words");

// The leading 64 bits of |x| (at least two limbs), top bit set: |x| ≈ result · 2^shift.
uint64_t LeadingBits(mpz_srcptr x, long& shift) {
  const std::size_t n = mpz_size(x);
  const uint64_t hi = mpz_getlimbn(x, n - 1);
  const uint64_t lo = mpz_getlimbn(x, n - 2);
  const int zeros = std::countl_zero(hi);
  shift = static_cast<long>(64 * (n - 1)) - zeros;
  return zeros == 0 ? hi : (hi << zeros) | (lo >> (64 - zeros));
}

// Leading digits worked out from 64-bit estimates: up to this many digits kept, an estimate's
// error stays far below the margin.
constexpr std::size_t kEstimatedKeep = 8;
constexpr long double kEstimateMargin = 1e-6L;

}  // namespace

namespace {

const mpz_class& MaxMagnitude() {
  static const mpz_class max = [] {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 2, BigInteger::kCapacityBits);
    return mpz_class(m - 1);
  }();
  return max;
}

}  // namespace

BigInteger::BigInteger(int64_t v) {
  if (v >= std::numeric_limits<long>::min() && v <= std::numeric_limits<long>::max()) {
    v_ = static_cast<long>(v);
  } else {
    v_ = std::to_string(v);
  }
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  std::size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (text.size() == start) return std::nullopt;
  for (std::size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  BigInteger r;
  // A text longer than the capacity's digits saturates rather than allocating without bound.
  constexpr std::size_t kMaxDigits = 1927 + 1;  // 2^6400 has 1927 digits
  if (text.size() - start > kMaxDigits) {
    std::size_t firstNonZero = text.find_first_not_of('0', start);
    if (firstNonZero != std::string_view::npos && text.size() - firstNonZero > kMaxDigits) {
      r.v_ = MaxMagnitude();
      if (start == 1) r.v_ = -r.v_;
      return r;
    }
  }
  const std::string digits(text);
  if (r.v_.set_str(digits, 10) != 0) return std::nullopt;
  r.Clamp();
  return r;
}

const BigInteger& BigInteger::Max() {
  static const BigInteger max = [] {
    BigInteger m;
    m.v_ = MaxMagnitude();
    return m;
  }();
  return max;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
  // Within the capacity GMP's own powering is exact and quickest.
  const std::size_t baseBits = mpz_sizeinbase(base.v_.get_mpz_t(), 2);
  if (exponent == 0 || base.IsZero() || baseBits * exponent <= static_cast<std::size_t>(kCapacityBits)) {
    BigInteger r;
    mpz_pow_ui(r.v_.get_mpz_t(), base.v_.get_mpz_t(), exponent);
    r.Clamp();
    return r;
  }
  BigInteger r = 1;
  BigInteger b = base;
  // Square-and-multiply with a clamp after each step keeps intermediate sizes bounded.
  while (exponent > 0) {
    if (exponent & 1u) r *= b;
    exponent >>= 1;
    if (exponent > 0) b *= b;
  }
  return r;
}

std::string BigInteger::ToString() const { return v_.get_str(10); }

std::string BigInteger::ToString(int base) const { return v_.get_str(base); }

BigInteger BigInteger::FromDigits(std::string_view digits, int base) {
  BigInteger r;
  if (digits.empty()) return r;
  const std::string text(digits);
  if (r.v_.set_str(text, base) != 0) r.v_ = 0;
  r.Clamp();
  return r;
}

void BigInteger::AppendTo(std::string& out) const {
  const std::size_t old = out.size();
  out.resize(old + mpz_sizeinbase(v_.get_mpz_t(), 10) + 2);
  mpz_get_str(out.data() + old, 10, v_.get_mpz_t());
  out.resize(old + std::char_traits<char>::length(out.data() + old));
}

void BigInteger::AppendLeadingDigits(std::string& out, std::size_t keep) const {
  const mpz_srcptr v = v_.get_mpz_t();
  // Either exact or one too many.
  const std::size_t estimate = mpz_sizeinbase(v, 10);
  constexpr std::size_t kShort = 40;  // below this the plain conversion is as quick
  if (estimate <= keep + kShort) {
    const std::size_t old = out.size();
    out.resize(old + estimate + 2);
    mpz_get_str(out.data() + old, 10, v);
    out.resize(old + std::char_traits<char>::length(out.data() + old));
    if (!out.empty() && out[old] == '-') out.erase(old, 1);
    for (std::size_t i = old + keep; i < out.size(); ++i) out[i] = '0';
    return;
  }
  // v / 10^e has keep + 1 or keep + 2 digits, the leading ones of v; the rest become zeros.
  const std::size_t e = estimate - keep - 2;
  // A few labels of different lengths ask in turn (the cash, the pending angels): the powers
  // of the last few lengths are kept, with their leading 64 bits.
  struct Power {
    mpz_class value;
    uint64_t top = 0;
    long topShift = 0;
  };
  thread_local RecentValues<std::size_t, Power, 4> powers;
  const Power* power = &powers.Get(e, [](std::size_t exponent, Power& p) {
    mpz_ui_pow_ui(p.value.get_mpz_t(), 10, exponent);
    p.top = LeadingBits(p.value.get_mpz_t(), p.topShift);
  });
  uint64_t headValue = 0;
  bool known = false;
  if (keep <= kEstimatedKeep) {
    // Both as 64 leading bits: the quotient comes out within a few parts in 10^19, so unless it
    // lies that close to a whole number its floor is the exact one.
    long shift = 0;
    const uint64_t top = LeadingBits(v, shift);
    const long double quotient = std::ldexp(static_cast<long double>(top) / static_cast<long double>(power->top),
                                            static_cast<int>(shift - power->topShift));
    const long double whole = std::floor(quotient);
    const long double fraction = quotient - whole;
    if (fraction > kEstimateMargin && fraction < 1 - kEstimateMargin) {
      headValue = static_cast<uint64_t>(whole);
      known = true;
    }
  }
  thread_local mpz_class head;
  if (!known) {
    mpz_tdiv_q(head.get_mpz_t(), v, power->value.get_mpz_t());
    mpz_abs(head.get_mpz_t(), head.get_mpz_t());
    if (mpz_fits_ulong_p(head.get_mpz_t())) {
      headValue = mpz_get_ui(head.get_mpz_t());
      known = true;
    }
  }
  char digits[64];
  std::size_t headLength = 0;
  if (known) {
    // The common case, a few digits: written without a general conversion.
    headLength = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, headValue).ptr - digits);
  } else {
    mpz_get_str(digits, 10, head.get_mpz_t());
    headLength = std::char_traits<char>::length(digits);
  }
  const std::size_t shown = std::min(keep, headLength);
  out.append(digits, shown);
  out.append(headLength - shown + e, '0');
}

int64_t BigInteger::ToInt64() const {
  if (mpz_fits_slong_p(v_.get_mpz_t()) != 0) return mpz_get_si(v_.get_mpz_t());
  return Sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

double BigInteger::Log10OfMagnitude() const {
  if (IsZero()) return -std::numeric_limits<double>::infinity();
  long exponent = 0;
  const double mantissa = mpz_get_d_2exp(&exponent, v_.get_mpz_t());
  return std::log10(std::fabs(mantissa)) + static_cast<double>(exponent) * std::log10(2.0);
}

long double BigInteger::ToLongDouble() const {
  const mpz_srcptr v = v_.get_mpz_t();
  if (mpz_size(v) < 2) {
    const auto m = static_cast<long double>(mpz_getlimbn(v, 0));  // 0 for zero
    return Sign() < 0 ? -m : m;
  }
  long shift = 0;
  const uint64_t top = LeadingBits(v, shift);
  const long double magnitude = std::ldexp(static_cast<long double>(top), static_cast<int>(shift));
  return Sign() < 0 ? -magnitude : magnitude;
}

BigInteger BigInteger::Abs() const {
  BigInteger r;
  r.v_ = abs(v_);
  return r;
}

BigInteger BigInteger::Sqrt() const {
  BigInteger r;
  mpz_class m = abs(v_);
  mpz_sqrt(r.v_.get_mpz_t(), m.get_mpz_t());
  return r;
}

void BigInteger::Clamp() {
  // Fewer whole limbs than the capacity holds cannot pass it: no bit count needed.
  if (mpz_size(v_.get_mpz_t()) < static_cast<std::size_t>(kCapacityBits / GMP_NUMB_BITS)) return;
  if (mpz_sizeinbase(v_.get_mpz_t(), 2) > static_cast<std::size_t>(kCapacityBits)) {
    const bool negative = sgn(v_) < 0;
    v_ = MaxMagnitude();
    if (negative) v_ = -v_;
  }
}

BigInteger& BigInteger::operator+=(const BigInteger& o) {
  mpz_add(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
  Clamp();
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
  mpz_sub(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
  Clamp();
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
  // Both at capacity would need 12 800 bits; the clamp then brings it back.
  mpz_mul(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
  Clamp();
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
  if (sgn(o.v_) == 0) {
    v_ = 0;
    return *this;
  }
  mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
  return *this;
}

BigInteger& BigInteger::operator+=(int64_t v) {
  if (v >= 0)
    mpz_add_ui(v_.get_mpz_t(), v_.get_mpz_t(), static_cast<unsigned long>(v));
  else if (v > std::numeric_limits<int64_t>::min())
    mpz_sub_ui(v_.get_mpz_t(), v_.get_mpz_t(), static_cast<unsigned long>(-v));
  else
    return *this += BigInteger(v);
  Clamp();
  return *this;
}

BigInteger& BigInteger::operator*=(int64_t v) {
  mpz_mul_si(v_.get_mpz_t(), v_.get_mpz_t(), static_cast<long>(v));
  Clamp();
  return *this;
}

BigInteger& BigInteger::DivideByPowerOfTwo(unsigned bits) {
  mpz_tdiv_q_2exp(v_.get_mpz_t(), v_.get_mpz_t(), bits);
  return *this;
}

BigInteger& BigInteger::operator/=(int64_t v) {
  if (v == 0) {
    v_ = 0;
    return *this;
  }
  if (v > 0) {
    mpz_tdiv_q_ui(v_.get_mpz_t(), v_.get_mpz_t(), static_cast<unsigned long>(v));
    return *this;
  }
  return *this /= BigInteger(v);
}

void BigInteger::Assign(int64_t v) { mpz_set_si(v_.get_mpz_t(), static_cast<long>(v)); }

BigInteger BigInteger::operator-() const {
  BigInteger r;
  r.v_ = -v_;
  return r;
}

}  // namespace platform
