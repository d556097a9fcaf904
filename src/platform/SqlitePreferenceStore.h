#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/PreferenceValues.h"

namespace platform {

// Even a fresh database could not be created (or a damaged one could not be moved out of the way).
class StoreError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The durable save: an SQLite file in WAL mode. Everything is loaded at open and read from memory;
// Set* only stages the key, and Save() commits all staged keys in one transaction, so a killed
// process never leaves a half-written save behind.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the file (parent directories created). A file that cannot be opened or fails its
  // integrity check is moved aside as "<file>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal/-shm) and a
  // fresh one started.
  explicit SqlitePreferenceStore(std::filesystem::path file);
  ~SqlitePreferenceStore() override;  // commits staged writes

  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key, int32_t def) const override;
  float GetFloat(std::string_view key, float def) const override;
  std::string GetString(std::string_view key, std::string_view def) const override;
  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool Save() override;  // commits every staged write in one transaction; false if that failed
  bool Checkpoint();     // folds the WAL into the main file durably (for entering the background / power loss)

  // Non-empty when a damaged file was moved aside: a sentence for the player naming where it went.
  const std::string& startupMessage() const { return startupMessage_; }
  const std::filesystem::path& path() const { return file_; }

 private:
  struct Connection;

  void Stage(const std::string& key);
  void ReportFailure(std::string_view what);

  std::filesystem::path file_;
  std::string startupMessage_;
  PreferenceValues values_;
  // Keys of values_ written since the last successful commit; map keys never move, so pointers stay valid.
  std::vector<const std::string*> staged_;
  std::size_t compactAt_;
  std::unique_ptr<Connection> db_;
};

}  // namespace platform
