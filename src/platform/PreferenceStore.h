#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BigInteger.h"
#include "platform/store/PreferenceValues.h"

namespace platform {

// Why the last Save() failed; none once a save has gone through.
// removed: the save's folder (or the file) went while the game ran and could not be made again.
enum class SaveProblem { none, diskFull, readOnly, locked, failed, removed };

// Told of every change of a store's values, so that what it keeps read from them stays true.
class StoreObserver {
 public:
  virtual void ValueWritten(std::string_view key) = 0;
  // Every value may have changed (the whole save was replaced).
  virtual void AllValuesReplaced() = 0;
  // The store is going; it must not be reached any more.
  virtual void StoreClosing() = 0;

 protected:
  ~StoreObserver() = default;
};

// Persistent typed key-value store. Reads of a key stored under another type return the
// default. Save() makes every write so far durable and reports whether that worked.
// Writes reach the implementation through the Put* hooks, and then every observer.
class PreferenceStore {
 public:
  virtual ~PreferenceStore();
  virtual bool HasKey(std::string_view key) const = 0;
  virtual int32_t GetInt(std::string_view key, int32_t def) const = 0;
  virtual float GetFloat(std::string_view key, float def) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
  void SetInt(std::string_view key, int32_t value) {
    PutInt(key, value);
    Written(key);
  }
  void SetFloat(std::string_view key, float value) {
    PutFloat(key, value);
    Written(key);
  }
  void SetString(std::string_view key, std::string_view value) {
    PutString(key, value);
    Written(key);
  }
  // An amount, stored as its decimal text. A store may keep the number and write the text
  // only when it is read or saved.
  void SetAmount(std::string_view key, const BigInteger& value) {
    PutAmount(key, value);
    Written(key);
  }
  virtual bool Save() = 0;
  // Stores that can fail to save tell why, so the player can be told.
  virtual SaveProblem saveProblem() const { return SaveProblem::none; }
  // Every stored value, for a copy of the whole save; null from a store that cannot list them.
  virtual const PreferenceMap* AllValues() const { return nullptr; }
  // Replaces every value by `values` in one durable step, after keeping a copy of the save as
  // it was beside it (a file store names the copy in `keptAs`; nothing is kept of a save that
  // holds nothing yet). False, with nothing changed, when either failed or the store cannot.
  bool ReplaceAll(const PreferenceMap& values, std::string& keptAs);

  // An observer is told of every write but those made while it is the one writing (see
  // WritingAs), and must stop observing before it goes.
  void Observe(StoreObserver& observer);
  void StopObserving(StoreObserver& observer);
  // While alive, writes are not reported to `writer`, which knows of them already.
  class WritingAs {
   public:
    WritingAs(PreferenceStore& store, const StoreObserver& writer) : store_(store), before_(store.writer_) {
      store_.writer_ = &writer;
    }
    ~WritingAs() { store_.writer_ = before_; }
    WritingAs(const WritingAs&) = delete;
    WritingAs& operator=(const WritingAs&) = delete;

   private:
    PreferenceStore& store_;
    const StoreObserver* before_;
  };

 protected:
  PreferenceStore() = default;
  virtual void PutInt(std::string_view key, int32_t value) = 0;
  virtual void PutFloat(std::string_view key, float value) = 0;
  virtual void PutString(std::string_view key, std::string_view value) = 0;
  virtual void PutAmount(std::string_view key, const BigInteger& value) { PutString(key, value.ToString()); }
  virtual bool PutAll(const PreferenceMap& values, std::string& keptAs) {
    (void)values;
    keptAs.clear();
    return false;
  }

 private:
  void Written(std::string_view key) {
    for (StoreObserver* o : observers_)
      if (o != writer_) o->ValueWritten(key);
  }
  // Few: the game's state and perhaps a test's.
  std::vector<StoreObserver*> observers_;
  const StoreObserver* writer_ = nullptr;
};

}  // namespace platform
