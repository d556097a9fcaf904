// The short notation of amounts accepts any text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "economy/NumberManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string shown = NumberManager::SwitchNum(text);
  // Long amounts shrink to a few digits and a suffix.
  if (text.size() >= 7 && shown.size() > 12) std::abort();
  return 0;
}
