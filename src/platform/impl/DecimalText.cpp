#include "platform/DecimalText.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

constexpr uint64_t kEach = 0x0101010101010101ull;

// Eight digits, least significant in the lowest byte, as values 0–9.
uint64_t LoadDigits(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  return w - '0' * kEach;
}

void StoreDigits(char* p, uint64_t w) {
  w += '0' * kEach;
  if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
  std::memcpy(p, &w, 8);
}

// Adds eight digits to eight digits and a carry in, as one binary addition: with 246 added to
// every byte of one side, a byte whose digits reach 10 carries into the next byte by itself and
// keeps the digit; a byte that did not carry holds its digit plus 246, taken off at the end.
uint64_t AddEight(uint64_t a, uint64_t b, bool& carry) {
  const uint64_t biased = a + 246 * kEach;
  uint64_t s = 0;
  const bool over = __builtin_add_overflow(biased, b, &s) | __builtin_add_overflow(s, uint64_t{carry}, &s);
  // The carry into each byte, in its lowest bit; the one out of the top byte is the overflow.
  const uint64_t into = (s ^ biased ^ b) & kEach;
  const uint64_t out = (into >> 8) | (uint64_t{over} << 56);
  carry = over;
  return s - 246 * (kEach ^ out);
}

}  // namespace

bool IsPlainDecimal(std::string_view text) {
  if (text.empty() || (text.size() > 1 && text.front() == '0')) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

void AddDecimal(std::string& sum, std::string_view addend) {
  if (addend.size() > sum.size()) sum.insert(0, addend.size() - sum.size(), '0');
  bool carry = false;
  std::size_t i = sum.size();
  std::size_t j = addend.size();
  for (; j >= 8; i -= 8, j -= 8)
    StoreDigits(&sum[i - 8], AddEight(LoadDigits(&sum[i - 8]), LoadDigits(&addend[j - 8]), carry));
  while (j > 0) {
    --i;
    --j;
    int d = (sum[i] - '0') + (addend[j] - '0') + (carry ? 1 : 0);
    carry = d >= 10;
    if (carry) d -= 10;
    sum[i] = static_cast<char>('0' + d);
  }
  while (carry && i > 0) {
    --i;
    carry = sum[i] == '9';
    sum[i] = carry ? '0' : static_cast<char>(sum[i] + 1);
  }
  if (carry) sum.insert(sum.begin(), '1');
}

}  // namespace platform
