#include "platform/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/Log.h"
#include "platform/SystemClock.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Values of the type column.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

// Save() runs on the main thread, so a lock held by another process may stall a frame only briefly.
constexpr int kSaveBusyTimeoutMs = 50;
// At start-up waiting a little longer is harmless and rides out another instance just closing.
constexpr int kOpenBusyTimeoutMs = 2000;

constexpr std::size_t kMinCompact = 64;

// An SQLite failure while opening; `damage` tells a broken file from an obstacle that is not the
// file's fault. sysErrno is the system's error behind it, when there was one.
struct OpenFailure {
  bool damage;
  int rc;
  std::string message;
  int sysErrno = 0;
};

// Only what says the file itself is broken; a full disk, a read-only file, a lock or an I/O
// error leaves a healthy save where it is.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return true;
    default:
      return false;
  }
}

// SQLite reports a write the disk had no room for as an I/O error on some paths (its shared
// memory index, a file-size limit): the system's error says what happened.
bool NoRoom(int sysErrno) { return sysErrno == ENOSPC || sysErrno == EDQUOT || sysErrno == EFBIG; }

// SQLite does not always keep the system's error of a failed write: an I/O error with no room
// left on the disk, or with a file of the save at this process's file-size limit, is a full disk.
bool OutOfRoom(const fs::path& file) {
  struct statvfs disk {};
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (statvfs(folder.c_str(), &disk) == 0 && static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize < (uint64_t{1} << 20))
    return true;
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  for (std::string_view suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    fs::path part = file;
    part += suffix;
    const auto size = fs::file_size(part, ec);
    // Within a WAL frame of the limit: the next write would have crossed it.
    if (!ec && size + 65536 >= limit.rlim_cur) return true;
  }
  return false;
}

// The system's error behind a failure, or one standing for what it must have been.
int SystemError(int rc, int sysErrno, const fs::path& file) {
  if (sysErrno == 0 && ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_FULL) && OutOfRoom(file)) return ENOSPC;
  return sysErrno;
}

SaveProblem ProblemOf(int rc, int sysErrno = 0) {
  if (NoRoom(sysErrno)) return SaveProblem::diskFull;
  switch (rc & 0xff) {
    case SQLITE_FULL:
      return SaveProblem::diskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      return SaveProblem::readOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SaveProblem::locked;
    default:
      return SaveProblem::failed;
  }
}

// Words for the terminal; the game shows its own, translated. `file` is the save, for telling a
// file that cannot be read from one that cannot be written.
std::string Reason(int rc, std::string_view detail, int sysErrno = 0, const fs::path& file = {}) {
  switch (ProblemOf(rc, sysErrno)) {
    case SaveProblem::diskFull:
      return "the disk is full";
    case SaveProblem::readOnly:
      if (sysErrno == EISDIR) return "the save's path is a folder, not a file";
      if (sysErrno == EROFS) return "the file system holding the save is read-only";
      if (sysErrno == ENOENT || sysErrno == ENOTDIR) return "the save's folder is missing";
      if ((sysErrno == EACCES || sysErrno == EPERM) && !file.empty()) {
        if (access(file.c_str(), R_OK) != 0) return "the save cannot be read (permission denied)";
        if (access(file.c_str(), W_OK) != 0) return "the save cannot be written (permission denied)";
        return "the save's folder cannot be written (permission denied)";
      }
      if (sysErrno != 0) return "the save cannot be opened (" + std::string(std::strerror(sysErrno)) + ")";
      return "the save cannot be written (" + std::string(detail) + ")";
    case SaveProblem::locked:
      return "another program holds the save";
    default:
      if (sysErrno != 0) return std::string(detail) + " (" + std::strerror(sysErrno) + ")";
      return std::string(detail);
  }
}

[[noreturn]] void Fail(sqlite3* db, int rc) {
  throw OpenFailure{IsDamage(rc), rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), db ? sqlite3_system_errno(db) : 0};
}

void Exec(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc);
}

// First column of the first row as text ("" when there is no row).
std::string QueryText(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) Fail(db, rc);
  rc = sqlite3_step(stmt);
  std::string text;
  if (rc == SQLITE_ROW) {
    if (const unsigned char* p = sqlite3_column_text(stmt, 0)) text = reinterpret_cast<const char*>(p);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail(db, rc);
  return text;
}

std::string_view ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* p = sqlite3_column_text(stmt, column);
  if (!p) return {};
  return {reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))};
}

// Steps a prepared statement once and leaves it ready for the next use.
int StepOnce(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  return rc;
}

void SortUnique(std::vector<const std::string*>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

// False only for a file that plainly is no SQLite database; SQLite itself judges the rest.
bool MayBeDatabase(const fs::path& file) {
  static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size == 0) return true;
  std::ifstream in(file, std::ios::binary);
  char header[16] = {};
  if (!in.read(header, sizeof header)) return !in.is_open();
  return std::string_view(header, sizeof header) == kHeader;
}

std::string Stamp() {
  LocalDateTime t = SystemClock().Now();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buffer;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
  fs::path result = p;
  result += suffix;
  return result;
}

// Renames the file and its WAL companions to a name nothing else holds yet; never replaces a file.
fs::path MoveAside(const fs::path& file) {
  const fs::path base = WithSuffix(file, ".corrupt-" + Stamp());
  fs::path target = base;
  for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm")); ++n) {
    target = WithSuffix(base, "-" + std::to_string(n));
  }
  // The WAL goes first: a stale WAL left beside a fresh database would be replayed into it.
  for (std::string_view suffix : {"-shm", "-wal", ""}) {
    const fs::path from = WithSuffix(file, suffix);
    if (!Exists(from)) continue;
    std::error_code ec;
    fs::rename(from, WithSuffix(target, suffix), ec);
    if (ec) throw StoreError("The damaged save " + from.string() + " could not be moved aside: " + ec.message());
  }
  return target;
}

// Binds a value and its type as the upsert's second and third parameters.
void BindValue(sqlite3_stmt* upsert, const PreferenceValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int32_t>) {
          sqlite3_bind_int(upsert, 2, kIntType);
          sqlite3_bind_int64(upsert, 3, v);
        } else if constexpr (std::is_same_v<T, float>) {
          // The bit pattern keeps every float exact, -0 and NaN included, which a REAL column would not.
          sqlite3_bind_int(upsert, 2, kFloatType);
          sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(v));
        } else {
          sqlite3_bind_int(upsert, 2, kStringType);
          sqlite3_bind_text(upsert, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        }
      },
      value);
}

// Copies the database with the online backup API through a temporary file beside the target,
// so a failed copy never replaces what the target held.
bool CopyDatabase(sqlite3* from, const fs::path& target, std::string& error) {
  const fs::path temp = WithSuffix(target, "-new");
  std::error_code ec;
  fs::remove(temp, ec);
  sqlite3* copy = nullptr;
  int rc = sqlite3_open_v2(temp.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    if (sqlite3_backup* b = sqlite3_backup_init(copy, "main", from, "main")) {
      rc = sqlite3_backup_step(b, -1);
      const int finished = sqlite3_backup_finish(b);
      rc = rc == SQLITE_DONE ? finished : rc;
    } else {
      rc = sqlite3_errcode(copy);
    }
  }
  error = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
  sqlite3_close_v2(copy);
  if (rc == SQLITE_OK) fs::rename(temp, target, ec);
  if (rc != SQLITE_OK || ec) {
    if (rc == SQLITE_OK) error = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

struct SqlitePreferenceStore::Connection {
  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* upsert = nullptr;

  Connection() = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    for (sqlite3_stmt* stmt : {begin, commit, rollback, upsert}) sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
  }

  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(db, rc);
    return stmt;
  }

  // Opens, checks and reads the whole file into `values`; throws OpenFailure. Nothing is written to
  // the file until it has proven to be a save, so a damaged one is moved aside exactly as it was found.
  static std::unique_ptr<Connection> Open(const fs::path& file, PreferenceValues& values) {
    if (!MayBeDatabase(file)) throw OpenFailure{true, SQLITE_NOTADB, "not a database file"};
    auto c = std::make_unique<Connection>();
    int rc = sqlite3_open_v2(file.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) Fail(c->db, rc);
    sqlite3_extended_result_codes(c->db, 1);
    sqlite3_busy_timeout(c->db, kOpenBusyTimeoutMs);
    sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    if (std::string verdict = QueryText(c->db, "PRAGMA quick_check(1)"); verdict != "ok") {
      throw OpenFailure{true, SQLITE_CORRUPT, "integrity check failed: " + verdict};
    }
    const std::string hasPrefs = QueryText(c->db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'");
    if (hasPrefs != "0") {
      c->Load(values);
    } else if (QueryText(c->db, "SELECT count(*) FROM sqlite_schema") != "0") {
      throw OpenFailure{true, SQLITE_NOTADB, "the database holds no saved game"};
    }

    // A read-only file (or a header that makes SQLite treat it as one) is refused untouched.
    if (sqlite3_db_readonly(c->db, "main") == 1) throw OpenFailure{false, SQLITE_READONLY, "the file is read-only"};
    if (QueryText(c->db, "PRAGMA journal_mode=WAL") != "wal") {
      throw OpenFailure{false, SQLITE_CANTOPEN, "the file system does not support write-ahead logging"};
    }
    // In WAL mode NORMAL survives any process crash; Checkpoint() adds the fsyncs against power loss.
    Exec(c->db, "PRAGMA synchronous=NORMAL");
    Exec(c->db,
         "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
         " WITHOUT ROWID");
    c->begin = c->Prepare("BEGIN IMMEDIATE");
    c->commit = c->Prepare("COMMIT");
    c->rollback = c->Prepare("ROLLBACK");
    c->upsert = c->Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    // The first save must be possible: a write lock held elsewhere or a file system that refuses
    // writes shows now, before anything is played.
    int probe = StepOnce(c->begin);
    if (probe == SQLITE_DONE) probe = StepOnce(c->commit);
    if (probe != SQLITE_DONE) {
      if (!sqlite3_get_autocommit(c->db)) StepOnce(c->rollback);
      Fail(c->db, probe);
    }
    sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(c->db, kSaveBusyTimeoutMs);
    return c;
  }

  void Load(PreferenceValues& values) {
    PreferenceValues loaded;
    sqlite3_stmt* select = nullptr;
    const int prepared = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    // A table of that name but another shape is no save of this game.
    if ((prepared & 0xff) == SQLITE_ERROR) throw OpenFailure{true, SQLITE_NOTADB, sqlite3_errmsg(db)};
    if (prepared != SQLITE_OK) Fail(db, prepared);
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      std::string_view key = ColumnText(select, 0);
      const int type = sqlite3_column_int(select, 1);
      const bool integer = sqlite3_column_type(select, 2) == SQLITE_INTEGER;
      const sqlite3_int64 n = sqlite3_column_int64(select, 2);
      if (type == kIntType && integer && n >= std::numeric_limits<int32_t>::min() &&
          n <= std::numeric_limits<int32_t>::max()) {
        loaded.Set(key, static_cast<int32_t>(n));
      } else if (type == kFloatType && integer && n >= 0 && n <= std::numeric_limits<uint32_t>::max()) {
        loaded.Set(key, std::bit_cast<float>(static_cast<uint32_t>(n)));
      } else if (type == kStringType) {
        loaded.Set(key, std::string(ColumnText(select, 2)));
      } else {
        Log("Ignoring the unreadable saved value of \"" + std::string(key) + "\"");
      }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) Fail(db, rc);
    values = std::move(loaded);
  }
};

namespace {

// Lock files this process holds, by path, with how many stores share each: two stores of one
// process on one save are one copy of the game.
struct HeldLock {
  int fd;
  int users;
};
std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> held;
  return held;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file) : file_(std::move(file)), compactAt_(kMinCompact) {
  staged_.reserve(kMinCompact);
  if (file_.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec)
      throw StoreError("The save folder " + file_.parent_path().string() + " could not be created: " + ec.message());
  }
  HoldForThisProcess();

  std::string damage;
  try {
    db_ = Connection::Open(file_, values_);
    RememberInPlace();
    return;
  } catch (const OpenFailure& f) {
    if (!f.damage)
      throw StoreError("The save " + file_.string() +
                       " could not be opened: " + Reason(f.rc, f.message, SystemError(f.rc, f.sysErrno, file_), file_) +
                       ". It has been left as it is.");
    damage = f.message;
  }

  damagedKeptAs_ = MoveAside(file_);
  if (RestoreBackup()) {
    RememberInPlace();
    restoredFromBackup_ = true;
    startupMessage_ =
        "Your saved game was damaged, so the last good copy of it has been restored. The damaged save was kept as " +
        damagedKeptAs_.string() + ".";
    Log(startupMessage_ + " (" + damage + ")");
    return;
  }
  startupMessage_ =
      "Your saved game was damaged and could not be loaded, so a new game has been started. "
      "The damaged save was kept as " +
      damagedKeptAs_.string() + ".";
  Log(startupMessage_ + " (" + damage + ")");
  try {
    db_ = Connection::Open(file_, values_);
  } catch (const OpenFailure& f) {
    throw StoreError("A new save " + file_.string() +
                     " could not be created: " + Reason(f.rc, f.message, f.sysErrno, file_));
  }
  RememberInPlace();
}

void SqlitePreferenceStore::RememberInPlace() {
  struct stat st {};
  if (stat(file_.c_str(), &st) != 0) return;
  fileDevice_ = static_cast<uint64_t>(st.st_dev);
  fileInode_ = static_cast<uint64_t>(st.st_ino);
}

bool SqlitePreferenceStore::StillInPlace() const {
  // One stat per commit: a save whose folder was removed would otherwise take every commit into
  // a file nothing can find again, and report success.
  if (fileInode_ == 0) return true;  // never known: nothing to compare with
  struct stat st {};
  if (stat(file_.c_str(), &st) != 0) return errno != ENOENT && errno != ENOTDIR;
  return static_cast<uint64_t>(st.st_dev) == fileDevice_ && static_cast<uint64_t>(st.st_ino) == fileInode_;
}

bool SqlitePreferenceStore::Reattach() {
  if (file_.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    if (ec) {
      ReportProblem(SaveProblem::removed, "the save folder " + file_.parent_path().string() +
                                              " was removed and could not be made again: " + ec.message());
      return false;
    }
  }
  // The lock goes with the path: take it again beside the new file, unless the lock file held
  // is still the one there.
  auto& held = HeldLocks();
  struct stat heldLock {
  }, atPath{};
  if (auto it = held.find(lock_.path);
      it != held.end() && !(fstat(it->second.fd, &heldLock) == 0 && stat(lock_.path.c_str(), &atPath) == 0 &&
                            heldLock.st_dev == atPath.st_dev && heldLock.st_ino == atPath.st_ino)) {
    const int fd = open(lock_.path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
      close(fd);
      ReportProblem(SaveProblem::locked, "another running copy of the game took the save's place");
      return false;
    }
    if (fd >= 0) {
      close(it->second.fd);
      it->second.fd = fd;
    }
  }
  PreferenceValues found;
  std::unique_ptr<Connection> fresh;
  try {
    fresh = Connection::Open(file_, found);
  } catch (const OpenFailure& f) {
    ReportProblem(
        f.damage ? SaveProblem::failed : ProblemOf(f.rc, f.sysErrno),
        "the save was removed and a new one could not be made: " + Reason(f.rc, f.message, f.sysErrno, file_));
    return false;
  }
  // Whatever a file put in its place held, the game being played is what the save must hold.
  db_ = std::move(fresh);
  RememberInPlace();
  staged_.clear();
  for (const auto& entry : values_.All()) staged_.push_back(&entry.first);
  compactAt_ = std::max(kMinCompact, 2 * staged_.size());
  Log("The save " + file_.string() + " was removed while the game ran; it has been made again.");
  return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // A destructor may run while an exception unwinds; a failing last save must not end the
  // process there. The quit path saves before this and reports what fails.
  try {
    Save();
  } catch (...) {
  }
}

SqlitePreferenceStore::ProcessLock::~ProcessLock() {
  if (path.empty()) return;
  auto& held = HeldLocks();
  auto it = held.find(path);
  if (it == held.end() || --it->second.users > 0) return;
  close(it->second.fd);
  held.erase(it);
}

void SqlitePreferenceStore::HoldForThisProcess() {
  // A lock file beside the save, so the lock stays with the path even when a damaged file is
  // moved aside. Where it cannot be created the save cannot be either, and opening says why.
  std::string lockFile = WithSuffix(file_, ".lock").lexically_normal().string();
  auto& held = HeldLocks();
  if (auto it = held.find(lockFile); it != held.end()) {
    ++it->second.users;
    lock_.path = std::move(lockFile);
    return;
  }
  const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error != EWOULDBLOCK) return;
    throw StoreError("The save " + file_.string() +
                     " is in use by another running copy of the game; close that one first. The save has been left as "
                     "it is.");
  }
  held.emplace(lockFile, HeldLock{fd, 1});
  lock_.path = std::move(lockFile);
}

fs::path SqlitePreferenceStore::backupPath() const { return WithSuffix(file_, ".backup"); }

bool SqlitePreferenceStore::RestoreBackup() {
  const fs::path backup = backupPath();
  if (!Exists(backup)) return false;
  std::error_code ec;
  fs::copy_file(backup, file_, fs::copy_options::overwrite_existing, ec);
  if (!ec) {
    try {
      db_ = Connection::Open(file_, values_);
      return true;
    } catch (const OpenFailure& f) {
      Log("The backup " + backup.string() + " could not be used either (" + f.message + ")");
    }
  }
  // What was copied goes; the backup itself stays as it was.
  for (std::string_view suffix : {"-shm", "-wal", ""}) fs::remove(WithSuffix(file_, suffix), ec);
  values_ = PreferenceValues();
  return false;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const { return values_.Has(key); }

int32_t SqlitePreferenceStore::GetInt(std::string_view key, int32_t def) const {
  const auto* v = values_.Get<int32_t>(key);
  return v ? *v : def;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float def) const {
  const auto* v = values_.Get<float>(key);
  return v ? *v : def;
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view def) const {
  const auto* v = values_.Get<std::string>(key);
  return v ? *v : std::string(def);
}

void SqlitePreferenceStore::PutInt(std::string_view key, int32_t value) { Stage(values_.SetNumber(key, value)); }

void SqlitePreferenceStore::PutFloat(std::string_view key, float value) { Stage(values_.SetNumber(key, value)); }

void SqlitePreferenceStore::PutString(std::string_view key, std::string_view value) {
  Stage(values_.SetText(key, value));
}

// The commit reads the staged value, which writes the text then.
void SqlitePreferenceStore::PutAmount(std::string_view key, const BigInteger& value) {
  Stage(values_.SetAmount(key, value));
}

void SqlitePreferenceStore::Stage(const std::string& key) {
  staged_.push_back(&key);
  // Duplicates are folded only now and then, so staging stays cheap while Save keeps failing.
  if (staged_.size() >= compactAt_) {
    SortUnique(staged_);
    compactAt_ = std::max(kMinCompact, 2 * staged_.size());
  }
}

bool SqlitePreferenceStore::Save() {
  if (staged_.empty() && problem_ == SaveProblem::none) return true;
  if (!StillInPlace() && !Reattach()) return false;
  SortUnique(staged_);
  Connection& c = *db_;

  int rc = StepOnce(c.begin);
  if (rc == SQLITE_DONE) {
    for (const std::string* key : staged_) {
      sqlite3_bind_text(c.upsert, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
      BindValue(c.upsert, *values_.Find(*key));
      rc = StepOnce(c.upsert);
      if (rc != SQLITE_DONE) break;
    }
    if (rc == SQLITE_DONE) rc = StepOnce(c.commit);
  }
  sqlite3_clear_bindings(c.upsert);

  if (rc == SQLITE_DONE) {
    staged_.clear();
    compactAt_ = kMinCompact;
    problem_ = SaveProblem::none;
    return true;
  }
  std::string error = sqlite3_errmsg(c.db);
  const int sysErrno = SystemError(rc, sqlite3_system_errno(c.db), file_);
  if (!sqlite3_get_autocommit(c.db)) StepOnce(c.rollback);
  ReportFailure(rc, error, sysErrno);
  return false;
}

bool SqlitePreferenceStore::Checkpoint() {
  const bool saved = Save();
  int rc = sqlite3_wal_checkpoint_v2(db_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    // What was saved is safe in the log; only its folding into the file waits.
    LogOnce("checkpoint failed: " + file_.string(),
            "Folding the log of " + file_.string() + " into it failed (" + sqlite3_errmsg(db_->db) + ")");
    return false;
  }
  return saved;
}

bool SqlitePreferenceStore::Backup() {
  if (!Save()) return false;
  std::string verdict;
  try {
    verdict = QueryText(db_->db, "PRAGMA quick_check(1)");
  } catch (const OpenFailure& f) {
    verdict = f.message;
  }
  if (verdict != "ok") {
    LogOnce("backup skipped: " + file_.string(),
            "The save " + file_.string() + " failed its quick check (" + verdict + "); the last backup is kept.");
    return false;
  }
  std::string error;
  if (!CopyDatabase(db_->db, backupPath(), error)) {
    LogOnce("backup failed: " + file_.string(), "Copying " + file_.string() + " to its backup failed (" + error + ")");
    return false;
  }
  return true;
}

bool SqlitePreferenceStore::PutAll(const PreferenceMap& values, std::string& keptAs) {
  keptAs.clear();
  if (!Save()) return false;
  std::string error;
  if (!values_.All().empty()) {
    fs::path copy = WithSuffix(file_, ".replaced-" + Stamp());
    for (int n = 2; Exists(copy); ++n) copy = WithSuffix(file_, ".replaced-" + Stamp() + "-" + std::to_string(n));
    if (!CopyDatabase(db_->db, copy, error)) {
      Log("Keeping a copy of " + file_.string() + " as " + copy.string() + " failed (" + error +
          "); nothing was replaced");
      return false;
    }
    keptAs = copy.string();
  }
  Connection& c = *db_;
  int rc = StepOnce(c.begin);
  if (rc == SQLITE_DONE && sqlite3_exec(c.db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK)
    rc = sqlite3_errcode(c.db);
  for (auto it = values.begin(); rc == SQLITE_DONE && it != values.end(); ++it) {
    const std::string& key = it->first;
    sqlite3_bind_text(c.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    BindValue(c.upsert, it->second);
    rc = StepOnce(c.upsert);
  }
  if (rc == SQLITE_DONE) rc = StepOnce(c.commit);
  sqlite3_clear_bindings(c.upsert);
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(c.db);
    const int sysErrno = SystemError(rc, sqlite3_system_errno(c.db), file_);
    if (!sqlite3_get_autocommit(c.db)) StepOnce(c.rollback);
    ReportFailure(rc, error, sysErrno);
    return false;
  }
  values_ = PreferenceValues(values);
  staged_.clear();
  compactAt_ = kMinCompact;
  return true;
}

void SqlitePreferenceStore::ReportProblem(SaveProblem problem, std::string_view why) {
  problem_ = problem;
  LogOnce("save failed: " + file_.string(), "Saving to " + file_.string() + " failed (" + std::string(why) +
                                                "); the game keeps its progress and tries again.");
}

void SqlitePreferenceStore::ReportFailure(int rc, std::string_view what, int sysErrno) {
  problem_ = ProblemOf(rc, sysErrno);
  LogOnce("save failed: " + file_.string(), "Saving to " + file_.string() + " failed (" +
                                                Reason(rc, what, sysErrno, file_) +
                                                "); the game keeps its progress and tries again.");
}

}  // namespace platform
