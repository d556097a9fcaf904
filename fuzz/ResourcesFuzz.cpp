// The milestone table parser: a broken table stops with a ResourceError naming file and line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/BusinessManager.h"
#include "platform/TextResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<int32_t> levels, multiples;
  try {
    BusinessManager::ParseAchievementTable("Scripts/Data/0", text, levels, multiples);
  } catch (const platform::ResourceError&) {
  }
  return 0;
}
