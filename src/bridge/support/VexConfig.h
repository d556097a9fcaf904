#pragma once
#include <string>
#include <string_view>

#include "platform/TextResources.h"

// The bridge's settings as shipped in "Config/Native" (key=value lines).
namespace bridge {

inline constexpr std::string_view kNativeConfigPath = "Config/Native";

// The shipped default of the cipher key; a missing file, an unknown line or a key that is
// not 16 printable ASCII characters stops start-up naming the file and line.
std::string ShippedEncryptKey(const platform::TextResources& resources);

// Sets the platform by name ("host", "android", "ios"; "" is the host) and the cipher key
// (empty: the shipped default). An unknown platform name throws std::invalid_argument.
void ConfigureBridge(std::string_view platformName, std::string encryptKey, const platform::TextResources& resources);

}  // namespace bridge
