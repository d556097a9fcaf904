// The strict decimal parser of amounts, and arithmetic on whatever it accepts.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/BigInteger.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto v = platform::BigInteger::Parse(text);
  if (!v) return 0;
  // What is printed parses back to the same amount.
  const auto again = platform::BigInteger::Parse(v->ToString());
  if (!again || *again != *v) std::abort();
  platform::BigInteger x = *v;
  x *= *v;
  x += *v;
  x -= platform::BigInteger(7);
  x /= *v;
  if (x.Abs() > platform::BigInteger::Max()) std::abort();
  (void)v->Sqrt();
  (void)v->ToInt64();
  return 0;
}
