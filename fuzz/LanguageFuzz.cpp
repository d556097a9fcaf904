// The language file parser: a broken file stops with a ResourceError, nothing worse.
#include <cstdint>
#include <string_view>

#include "platform/TextResources.h"
#include "shell/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    LanguageManager m("Chinese", "Language/Chinese", text);
    (void)m.GetValue("升级");
  } catch (const platform::ResourceError&) {
  }
  return 0;
}
