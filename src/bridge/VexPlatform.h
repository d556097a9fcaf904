#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class VexDriver;

// Which phone platform the bridge speaks to, and the bridge's own settings. The game sets
// them once at start-up; until then the bridge behaves as on the development host.
class VexPlatform {
 public:
  enum class Kind { host, android, ios };
  using LogSink = std::function<void(std::string_view)>;

  // "host", "android" or "ios"; anything else is not a platform.
  static std::optional<Kind> Parse(std::string_view name);

  static Kind Current() { return current_; }
  // Also chooses the platform's driver, which every wrapper call then goes to.
  static void SetCurrent(Kind kind);
  // The current platform's driver (see bridge/drivers/).
  static VexDriver& Driver();

  // The 16-character key of Encrypt/Decrypt.
  static const std::string& EncryptKey() { return encryptKey_; }
  static void SetEncryptKey(std::string key) { encryptKey_ = std::move(key); }

  // Where the bridge's messages go. By default the host simulation's developer messages go to
  // the debug log (stderr with TYCOON_DEBUG set) and a phone platform's to the logger.
  static void SetLogSink(LogSink sink) { sink_ = std::move(sink); }
  static void Log(std::string_view message);
  static void Warn(std::string_view message);

  // Back to the host platform and no key, as before any game set the bridge up.
  static void Reset();

 private:
  static inline Kind current_ = Kind::host;
  // Null until a platform is set: the host's.
  static inline VexDriver* driver_ = nullptr;
  static inline std::string encryptKey_;
  static inline LogSink sink_;
};
