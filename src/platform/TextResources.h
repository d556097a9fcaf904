#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Shipped data that is missing or does not parse: start-up stops with this message.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text resources by load path ("Scripts/Data/0", "Language/English"). Files in the
// override directory (same layout, ".txt" added) win over the embedded copies.
class TextResources {
 public:
  TextResources() = default;
  explicit TextResources(std::filesystem::path overrideDir);

  std::optional<std::string> Load(std::string_view path) const;
  // Like Load, but a missing resource throws ResourceError naming it.
  std::string Require(std::string_view path) const;
  // The embedded copy of a resource when no override file replaces it, without a copy. Its text
  // lives as long as the program and never changes, so what is parsed from it can be kept for
  // the process, keyed by the view's data pointer.
  std::optional<std::string_view> Shipped(std::string_view path) const;

 private:
  std::filesystem::path overrideDir_;
};

// What `parse()` makes of a shipped text (from TextResources::Shipped), made once a process:
// every game started (a fuzz input, a test, a restart after an imported save) would otherwise
// parse it again. Keyed by the embedded text's address, so an override file never meets it.
template <class T, class Parse>
const T& ParsedOnce(std::string_view shipped, Parse&& parse) {
  static std::mutex mutex;
  static std::map<const char*, T> kept;
  const std::lock_guard lock(mutex);
  auto it = kept.find(shipped.data());
  if (it == kept.end()) it = kept.emplace(shipped.data(), parse()).first;
  return it->second;
}

// Stops start-up over a bad row of a shipped resource; line is 1-based.
[[noreturn]] void ThrowResourceError(std::string_view path, int line, std::string_view what);

}  // namespace platform
