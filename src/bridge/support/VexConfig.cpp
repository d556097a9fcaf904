/*
 * Resolves the bridge's start-up settings and stores them in VexPlatform. ConfigureBridge parses
 * the platform name, then takes the caller's key or reads the shipped one, and changes the
 * platform only after both steps have succeeded. A key from the caller is stored as given;
 * IsCipherKey covers the shipped one.
 */
#include "bridge/support/VexConfig.h"

#include <stdexcept>

#include "bridge/VexPlatform.h"

namespace bridge {

namespace {

bool IsCipherKey(std::string_view key) {
  if (key.size() != 16) return false;
  for (char c : key)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

}  // namespace

std::string ShippedEncryptKey(const platform::TextResources& resources) {
  const std::string text = resources.Require(kNativeConfigPath);
  std::string key;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + pos, end - pos);
    // Without a final newline this becomes size + 1, which still ends the loop.
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are already counted, so reported line numbers match the file.
    if (line.empty()) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) platform::ThrowResourceError(kNativeConfigPath, lineNo, "expected key=value");
    // Nothing is trimmed: "encryptKey =..." has a name ending in a space and is refused as
    // unknown.
    const std::string_view name = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    if (name != "encryptKey") platform::ThrowResourceError(kNativeConfigPath, lineNo, "unknown setting");
    if (!IsCipherKey(value))
      platform::ThrowResourceError(kNativeConfigPath, lineNo, "encryptKey must be 16 printable ASCII characters");
    // With repeated settings the last one wins.
    key = value;
  }
  if (key.empty()) platform::ThrowResourceError(kNativeConfigPath, lineNo, "no encryptKey");
  return key;
}

void ConfigureBridge(std::string_view platformName, std::string encryptKey, const platform::TextResources& resources) {
  const auto kind = VexPlatform::Parse(platformName.empty() ? "host" : platformName);
  if (!kind) throw std::invalid_argument("unknown native platform \"" + std::string(platformName) + "\"");
  if (encryptKey.empty()) encryptKey = ShippedEncryptKey(resources);
  VexPlatform::SetCurrent(*kind);
  VexPlatform::SetEncryptKey(std::move(encryptKey));
}

}  // namespace bridge
