/*
 * Holds the bridge's chosen platform, its driver and the route of its messages, all static and
 * shared by every wrapper.
 */
#include "bridge/VexPlatform.h"

#include <string>

#include "bridge/drivers/VexDriver.h"
#include "platform/Log.h"

std::optional<VexPlatform::Kind> VexPlatform::Parse(std::string_view name) {
  if (name == "host") return Kind::host;
  if (name == "android") return Kind::android;
  if (name == "ios") return Kind::ios;
  return std::nullopt;
}

// Kind and driver change together, so Log's choice of output matches the driver that is answering.
void VexPlatform::SetCurrent(Kind kind) {
  current_ = kind;
  driver_ = &VexDriver::For(kind);
}

VexDriver& VexPlatform::Driver() { return driver_ ? *driver_ : VexDriver::For(Kind::host); }

// An installed sink takes every message, whatever the platform.
void VexPlatform::Log(std::string_view message) {
  if (sink_) {
    sink_(message);
  } else if (current_ == Kind::host) {
    // The host's stand-in answers are for the developer, not for a player's terminal.
    platform::DebugLog(message);
  } else {
    platform::Log(message);
  }
}

void VexPlatform::Warn(std::string_view message) { Log(std::string("warning: ").append(message)); }

// The log sink is left installed.
void VexPlatform::Reset() {
  SetCurrent(Kind::host);
  encryptKey_.clear();
}
