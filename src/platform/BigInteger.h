#pragma once
#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Arbitrary-precision signed integer with a fixed capacity of 200 32-bit words. A result
// beyond that saturates at the largest magnitude of that size, keeping its sign.
class BigInteger {
 public:
  static constexpr int kCapacityBits = 200 * 32;

  BigInteger() = default;
  BigInteger(int32_t v) : v_(static_cast<long>(v)) {}  // NOLINT: implicit like any integer
  BigInteger(int64_t v);                               // NOLINT

  // Strict: optional leading '-', then one or more decimal digits, nothing else.
  static std::optional<BigInteger> Parse(std::string_view text);
  static BigInteger Pow(const BigInteger& base, unsigned exponent);
  static const BigInteger& Max();

  std::string ToString() const;
  // The digits in base 2–36, most significant first; FromDigits reads such digits back
  // (no sign, every digit valid for the base; a value beyond the capacity saturates).
  std::string ToString(int base) const;
  static BigInteger FromDigits(std::string_view digits, int base);
  // The decimal text of the magnitude with every digit past the first `keep` written as 0:
  // the same length and leading digits as ToString() for the cost of one short division, for
  // labels that show a few significant digits of an amount that changes every frame.
  void AppendLeadingDigits(std::string& out, std::size_t keep) const;
  // Bits of the magnitude; 0 for zero.
  std::size_t BitLength() const { return IsZero() ? 0 : mpz_sizeinbase(v_.get_mpz_t(), 2); }
  // Appends the decimal text to out, reusing its storage.
  void AppendTo(std::string& out) const;
  bool IsZero() const { return sgn(v_) == 0; }
  int Sign() const { return sgn(v_); }
  int64_t ToInt64() const;  // saturates outside the 64-bit range
  // log10 of the magnitude, -infinity for zero: for estimates, never for amounts the game pays.
  double Log10OfMagnitude() const;
  // The value from its leading 64 bits, within 2^-63 of it: for estimates that are checked.
  long double ToLongDouble() const;

  BigInteger Abs() const;
  BigInteger Sqrt() const;  // floor of the square root of the magnitude

  BigInteger& operator+=(const BigInteger& o);
  BigInteger& operator-=(const BigInteger& o);
  BigInteger& operator*=(const BigInteger& o);
  BigInteger& operator/=(const BigInteger& o);  // truncating; division by zero leaves the value 0
  // The same with a machine integer, without a temporary: the frame's sums reuse their storage.
  BigInteger& operator+=(int64_t v);
  BigInteger& operator*=(int64_t v);
  BigInteger& operator/=(int64_t v);
  // As /= 2^bits, truncating, for the cost of a shift.
  BigInteger& DivideByPowerOfTwo(unsigned bits);
  void Assign(int64_t v);
  BigInteger operator-() const;

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }

  // Equality by sign, length and limbs: equal amounts of hundreds of digits are compared many
  // times a frame, and a byte comparison of their limbs is several times quicker than an ordering.
  friend bool operator==(const BigInteger& a, const BigInteger& b) {
    const __mpz_struct* x = a.v_.get_mpz_t();
    const __mpz_struct* y = b.v_.get_mpz_t();
    if (x->_mp_size != y->_mp_size) return false;
    const auto limbs = static_cast<std::size_t>(x->_mp_size < 0 ? -x->_mp_size : x->_mp_size);
    return limbs == 0 || std::memcmp(x->_mp_d, y->_mp_d, limbs * sizeof(mp_limb_t)) == 0;
  }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    const int c = cmp(a.v_, b.v_);
    return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
  }

 private:
  void Clamp();
  mpz_class v_;
};

}  // namespace platform
