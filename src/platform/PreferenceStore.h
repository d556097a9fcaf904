#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/PreferenceValues.h"

namespace platform {

// Why the last Save() failed; none once a save has gone through.
// removed: the save's folder (or the file) went while the game ran and could not be made again.
enum class SaveProblem { none, diskFull, readOnly, locked, failed, removed };

// Persistent typed key-value store. Reads of a key stored under another type return the
// default. Save() makes every write so far durable and reports whether that worked.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int32_t GetInt(std::string_view key, int32_t def) const = 0;
  virtual float GetFloat(std::string_view key, float def) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool Save() = 0;
  // Stores that can fail to save tell why, so the player can be told.
  virtual SaveProblem saveProblem() const { return SaveProblem::none; }
  // Every stored value, for a copy of the whole save; null from a store that cannot list them.
  virtual const PreferenceMap* AllValues() const { return nullptr; }
  // Replaces every value by `values` in one durable step, after keeping a copy of the save as
  // it was beside it (a file store names the copy in `keptAs`; nothing is kept of a save that
  // holds nothing yet). False, with nothing changed, when either failed or the store cannot.
  virtual bool ReplaceAll(const PreferenceMap& values, std::string& keptAs) {
    (void)values;
    keptAs.clear();
    return false;
  }
  // Changes with every change of a value, and differs between stores: equal versions mean
  // equal contents, so values read from the store may be kept while it stays the same.
  // Read on every kept read, hence no virtual call. A store that keeps no counter reads as
  // changed every time, so nothing read from it is ever kept.
  uint64_t Version() const { return version_ ? *version_ : ++unversioned_; }

 protected:
  PreferenceStore() = default;
  // version: the implementation's counter, bumped on every change (PreferenceValues keeps one).
  // Set from the implementation's constructor body, once the counter's owner is built.
  void CountVersionsBy(const uint64_t& version) { version_ = &version; }

 private:
  const uint64_t* version_ = nullptr;
  // Far above the values a PreferenceValues counter takes.
  static inline uint64_t unversioned_ = uint64_t{1} << 63;
};

}  // namespace platform
