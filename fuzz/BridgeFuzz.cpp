// What the platform and the game's controls hand the bridge: completion texts, native
// messages, video request tags and cipher texts. Nothing crashes, and every answer is one
// the rules allow.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bridge/VexCommonUtils.h"
#include "bridge/VexManager.h"
#include "bridge/VexNativeCallbacks.h"
#include "bridge/VexPlatform.h"
#include "bridge/support/VexParse.h"
#include "bridge/support/VexUtf.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

// '-'? digit+ within 32 bits, written out the slow way.
bool LooksLikeInt32(std::string_view s) {
  std::size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return false;
  }
  return s[0] == '-' || v <= 2147483647LL;
}

int FlagsSet(const VexManager& m) {
  int n = 0;
  for (bool f : {m.takeGift, m.turntable, m.timeTools[0], m.timeTools[1], m.rocket, m.doubleProfit, m.angelConfirm,
                 m.offline, m.UFO[0], m.UFO[1], m.ADDia})
    n += f ? 1 : 0;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const auto parsed = bridge::ParseDecimalInt32(text);
  Require(parsed.has_value() == LooksLikeInt32(text));
  Require(VexNativeCallbacks::CompletionCode(text) == parsed.value_or(0));

  // A message: the method name up to the first line break, the rest its argument.
  const std::size_t cut = text.find('\n');
  VexNativeCallbacks::Deliver(std::string_view(text).substr(0, cut),
                              cut == std::string::npos ? std::string_view() : std::string_view(text).substr(cut + 1));

  VexManager videos;
  videos.ChooseADType(text);
  const int set = FlagsSet(videos);
  Require(set <= 1);
  if (set == 1) {
    // Only a name of the table, a comma and a whole index choose anything.
    const std::size_t comma = text.find(',');
    Require(comma != std::string::npos);
    std::string_view index = std::string_view(text).substr(comma + 1);
    index = index.substr(0, index.find(','));
    Require(LooksLikeInt32(index));
  }

  VexPlatform::SetEncryptKey("0123456789abcdef");
  const std::string plain = VexCommonUtils::Decrypt(text);
  Require(bridge::IsValidUtf8(plain));
  if (bridge::IsValidUtf8(text)) Require(VexCommonUtils::Decrypt(VexCommonUtils::Encrypt(text)) == text);
  Require(bridge::Utf8ToUtf16(bridge::Utf16ToUtf8(bridge::Utf8ToUtf16(text))) == bridge::Utf8ToUtf16(text));
  return 0;
}
