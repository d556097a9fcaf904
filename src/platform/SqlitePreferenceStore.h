#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/store/PreferenceValues.h"

namespace platform {

// The save cannot be used: it is held by another running copy of the game, the disk or the
// file system refuses it (full, read-only, locked, unreadable), or a damaged one could not be
// moved out of the way. The file is left exactly as it was; the message names it.
class StoreError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The durable save: an SQLite file in WAL mode. Everything is loaded at open and read from memory;
// Set* only stages the key, and Save() commits all staged keys in one transaction, so a killed
// process never leaves a half-written save behind.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens or creates the file (parent directories created) and holds it for this process alone.
  // Only real damage (SQLite's corrupt or not-a-database results, a failed integrity check) moves
  // the file aside as "<file>.corrupt-<YYYYMMDD-HHMMSS>" (with its -wal/-shm); the last good copy
  // ("<file>.backup") then takes its place, or a fresh save starts. Any other obstacle throws
  // StoreError and leaves the file untouched.
  explicit SqlitePreferenceStore(std::filesystem::path file);
  ~SqlitePreferenceStore() override;  // commits staged writes

  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(std::string_view key) const override;
  int32_t GetInt(std::string_view key, int32_t def) const override;
  float GetFloat(std::string_view key, float def) const override;
  std::string GetString(std::string_view key, std::string_view def) const override;
  bool Save() override;  // commits every staged write in one transaction; false if that failed
  bool Checkpoint();     // folds the WAL into the main file durably (for entering the background / power loss)
  // Copies the save, once it passes SQLite's quick check, to "<file>.backup" with the online
  // backup API (through a temporary file, so a failed copy never replaces the last good one).
  bool Backup();
  SaveProblem saveProblem() const override { return problem_; }
  const PreferenceMap* AllValues() const override { return &values_.All(); }

  // Non-empty when a damaged file was moved aside: a sentence for the player naming where it went.
  const std::string& startupMessage() const { return startupMessage_; }
  // Where the damaged file was kept, and whether the backup took its place.
  const std::filesystem::path& damagedKeptAs() const { return damagedKeptAs_; }
  bool restoredFromBackup() const { return restoredFromBackup_; }
  const std::filesystem::path& path() const { return file_; }
  std::filesystem::path backupPath() const;

 protected:
  void PutInt(std::string_view key, int32_t value) override;
  void PutFloat(std::string_view key, float value) override;
  void PutString(std::string_view key, std::string_view value) override;
  void PutAmount(std::string_view key, const BigInteger& value) override;
  // The save as it was is copied with the online backup API to "<file>.replaced-<YYYYMMDD-HHMMSS>".
  bool PutAll(const PreferenceMap& values, std::string& keptAs) override;

 private:
  struct Connection;

  void Stage(const std::string& key);
  void ReportFailure(int rc, std::string_view what, int sysErrno);
  void ReportProblem(SaveProblem problem, std::string_view why);
  void HoldForThisProcess();
  bool RestoreBackup();
  // Whether the file at the save's path is still the one open; remembered at every (re)open.
  bool StillInPlace() const;
  void RememberInPlace();
  // The save's folder or file went while the game ran: makes them again and stages every value,
  // so the next commit writes the whole game there. False, with the problem reported, if that
  // cannot be done.
  bool Reattach();

  std::filesystem::path file_;
  std::string startupMessage_;
  std::filesystem::path damagedKeptAs_;
  bool restoredFromBackup_ = false;
  SaveProblem problem_ = SaveProblem::none;
  PreferenceValues values_;
  // Keys of values_ written since the last successful commit; map keys never move, so pointers stay valid.
  std::vector<const std::string*> staged_;
  std::size_t compactAt_;
  // An flock on "<file>.lock" while a store of this process lives on the save; released after
  // the connection closes.
  struct ProcessLock {
    std::string path;
    ProcessLock() = default;
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
    ~ProcessLock();
  } lock_;
  std::unique_ptr<Connection> db_;
  uint64_t fileDevice_ = 0, fileInode_ = 0;
};

}  // namespace platform
