/*
 * Keeps preferences in a map with no file behind it. The base class's setters reach the Put hooks,
 * which change the map and raise the count of unflushed writes; Save and PutAll set that count
 * back to zero and raise the count of saves. Reads see a write at once, saved or not.
 */
#pragma once
#include "platform/PreferenceStore.h"
#include "platform/store/PreferenceValues.h"

namespace platform {

// A store that lives only in memory; Save() counts flushes so tests can see them.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  bool HasKey(std::string_view key) const override { return values_.Has(key); }
  int32_t GetInt(std::string_view key, int32_t def) const override {
    // Null when the key is absent or holds another type; both give the default.
    const auto* v = values_.Get<int32_t>(key);
    return v ? *v : def;
  }
  float GetFloat(std::string_view key, float def) const override {
    const auto* v = values_.Get<float>(key);
    return v ? *v : def;
  }
  std::string GetString(std::string_view key, std::string_view def) const override {
    const auto* v = values_.Get<std::string>(key);
    return v ? *v : std::string(def);
  }
  bool Save() override {
    ++saves_;
    unflushedWrites_ = 0;
    return true;
  }

  const PreferenceMap* AllValues() const override { return &values_.All(); }

  int saves() const { return saves_; }
  int unflushedWrites() const { return unflushedWrites_; }

 protected:
  void PutInt(std::string_view key, int32_t value) override {
    values_.SetNumber(key, value);
    // Counts calls, not keys: writing one key twice before a save adds 2.
    ++unflushedWrites_;
  }
  void PutFloat(std::string_view key, float value) override {
    values_.SetNumber(key, value);
    ++unflushedWrites_;
  }
  void PutString(std::string_view key, std::string_view value) override {
    values_.SetText(key, value);
    ++unflushedWrites_;
  }
  void PutAmount(std::string_view key, const BigInteger& value) override {
    values_.SetAmount(key, value);
    ++unflushedWrites_;
  }
  bool PutAll(const PreferenceMap& values, std::string& keptAs) override {
    // No copy of the old values is made here, so there is no name to report.
    keptAs.clear();
    values_ = PreferenceValues(values);
    ++saves_;
    unflushedWrites_ = 0;
    return true;
  }

 private:
  PreferenceValues values_;
  int saves_ = 0;
  int unflushedWrites_ = 0;
};

}  // namespace platform
