#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// The in-memory map both stores read from. Every change gives it a new version, unique across
// all maps of the process, so a reader holding values it read can tell at a glance whether it
// may still use them.
class PreferenceValues {
 public:
  uint64_t version() const { return version_; }
  const uint64_t& versionCounter() const { return version_; }

  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }

  template <class T>
  const T* Get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  // Returns the stored entry's key so callers can remember it without another copy.
  const std::string& Set(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
      it = values_.emplace(std::string(key), std::move(value)).first;
    else
      it->second = std::move(value);
    version_ = NextVersion();
    return it->first;
  }

  // As Set for a text, reusing the storage of the text it replaces: amounts hundreds of digits
  // long are rewritten several times a second.
  const std::string& SetText(std::string_view key, std::string_view text) {
    auto it = values_.find(key);
    if (it == values_.end())
      it = values_.emplace(std::string(key), std::string(text)).first;
    else if (auto* old = std::get_if<std::string>(&it->second))
      old->assign(text);
    else
      it->second = std::string(text);
    version_ = NextVersion();
    return it->first;
  }

  const PreferenceValue* Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  const std::map<std::string, PreferenceValue, std::less<>>& All() const { return values_; }

 private:
  static uint64_t NextVersion() {
    static uint64_t last = 0;
    return ++last;
  }

  std::map<std::string, PreferenceValue, std::less<>> values_;
  uint64_t version_ = NextVersion();
};

}  // namespace platform
