// The reader of save codes takes any text and any unpacked values without harm, refuses what
// is not a whole code of this game, and what it accepts comes back the same through a new code.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/SaveCode.h"

namespace savecode = platform::savecode;

namespace {

bool Same(const platform::PreferenceMap& a, const platform::PreferenceMap& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
    if (const float* f = std::get_if<float>(&ia->second)) {
      if (std::bit_cast<uint32_t>(*f) != std::bit_cast<uint32_t>(std::get<float>(ib->second))) return false;
    } else if (ia->second != ib->second) {
      return false;
    }
  }
  return true;
}

}  // namespace

// The first byte chooses what the rest is: even, a code as pasted; odd, the values part of a
// frame (which random text rarely reaches through the checksum).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const savecode::Decoded d = data[0] % 2 == 0 ? savecode::Decode(rest) : savecode::DecodeValues(rest);
  if (d.fault != savecode::Fault::none) {
    if (!d.values.empty()) std::abort();
    return 0;
  }
  const savecode::Decoded again = savecode::Decode(savecode::Encode(d.values));
  if (again.fault != savecode::Fault::none || !Same(again.values, d.values)) std::abort();
  return 0;
}
