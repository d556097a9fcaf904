/*
 * Tests a preference store kept in a SQLite file from three sides: the store that wrote it, a
 * second store on the same file, and a plain connection that shows what is really on disk. Writes
 * stay staged in memory until Save, Checkpoint, Backup or closing commits them, so many tests use
 * an inner block to close a store before its file is reopened, damaged or copied. Parameterised
 * groups run one test body against several kinds of damage, of failing commits and of obstacles at
 * start. Each test works in a temporary folder of its own.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/LocalDateTime.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SystemClock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Owns a fresh folder and removes it with its contents at the end of the scope. Declare it before
// the stores that use it: locals are destroyed in reverse order, so the stores close while their
// folder still exists.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tycoon-store-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the writable buffer of a string and not a
    // literal.
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal there instead of throwing out of a
    // destructor.
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A file that does not exist reads as an empty string, so callers that must tell the two apart
// check for existence themselves.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content; the stream closes on return, so the bytes can be read back at once.
void WriteFile(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> FilesContaining(const fs::path& dir, std::string_view part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
  }
  // Directory order is unspecified. Sorted, a moved database comes before its own "-wal", whose
  // name is the same with a suffix, and front() is the database.
  std::sort(found.begin(), found.end());
  return found;
}

std::string Digits(int seed, std::size_t count = 300) {
  std::string s;
  // Gives the digits 1 to 9 and no zero, the same ones for the same seed: Digits(3) starts with
  // 4297. Seeds that differ by 9 give the same text, so values that must differ need other seeds.
  for (std::size_t i = 0; i < count; ++i) s += static_cast<char>('1' + (seed + i * 7) % 9);
  return s;
}

// A plain SQLite connection beside the store, to look at the file as it is on disk or to hold its lock.
class RawConnection {
 public:
  explicit RawConnection(const fs::path& file) {
    // Without SQLITE_OPEN_CREATE a missing file is an error here, so looking at the disk cannot
    // itself create the database a test is looking for.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  }
  // Closing also rolls back an open transaction and gives up its locks, which some tests use to
  // release the file.
  ~RawConnection() { sqlite3_close_v2(db_); }
  int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

  // The committed value of a key as text, or nothing when the file does not hold it.
  std::optional<std::string> Value(std::string_view key) {
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr), SQLITE_OK);
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy; they stay valid until the
    // statement is finalized below.
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<std::string> value;
    // SQLite converts a number to text here, so an int 7 reads as "7". The text belongs to the
    // statement and has to be copied before sqlite3_finalize.
    if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Floats are compared by their bits because a NaN is unequal to itself and -0 equals 0.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST(SqlitePreferenceStoreTest, EveryTypeRoundTripsExactlyAcrossReopen) {
  struct Case {
    std::string key;
    PreferenceValue value;
  };
  // Holds the ends of both number ranges, floats that == cannot judge, and keys and texts that are
  // empty, not ASCII or contain a NUL. Those with a NUL state their length, 7 and 3, since a plain
  // literal would end at the NUL.
  const std::vector<Case> cases = {
      {"PlayerDia", int32_t{42}},
      {"min", std::numeric_limits<int32_t>::min()},
      {"max", std::numeric_limits<int32_t>::max()},
      {"minusOne", int32_t{-1}},
      {"OffLineTime0", 0.1f},
      {"negativeZero", -0.0f},
      {"denormal", std::numeric_limits<float>::denorm_min()},
      {"largest", std::numeric_limits<float>::max()},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"nan", std::bit_cast<float>(0x7fc01234u)},
      {"PlayerMoney0", Digits(3)},
      {"empty", std::string()},
      {"现代都市", std::string("古代生活")},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"", std::string("empty key")},
      {"large", std::string(1 << 20, 'x')},
  };
  TempDir dir;
  // Neither of the two folders exists yet, so opening the store has to create them.
  const fs::path file = dir.path() / "nested" / "folder" / "save.db";
  {
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(store.startupMessage().empty());
    for (const Case& c : cases) {
      // Calls the setter that matches the type the case holds, so one table can serve all three.
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(c.key, v);
            if constexpr (std::is_same_v<T, float>) store.SetFloat(c.key, v);
            if constexpr (std::is_same_v<T, std::string>) store.SetString(c.key, v);
          },
          c.value);
    }
    // A key written again under another type keeps only the last one.
    store.SetInt("retyped", 5);
    ASSERT_TRUE(store.Save());
    // The int is already committed, so this has to change the type of an entry in the file and not
    // merely of a staged one.
    store.SetString("retyped", "five");
    ASSERT_TRUE(store.Save());
  }

  SqlitePreferenceStore reopened(file);
  EXPECT_TRUE(reopened.startupMessage().empty());
  EXPECT_EQ(reopened.path(), file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(reopened.HasKey(c.key));
    // Each value is also asked for as another type, which must give the caller's default and not a
    // conversion: an int read as a string gives "def".
    if (const int32_t* i = std::get_if<int32_t>(&c.value)) {
      EXPECT_EQ(reopened.GetInt(c.key, 7), *i);
      EXPECT_EQ(reopened.GetString(c.key, "def"), "def");
    } else if (const float* f = std::get_if<float>(&c.value)) {
      EXPECT_EQ(Bits(reopened.GetFloat(c.key, 7.0f)), Bits(*f));
      EXPECT_EQ(reopened.GetInt(c.key, 7), 7);
    } else {
      EXPECT_EQ(reopened.GetString(c.key, "def"), std::get<std::string>(c.value));
      EXPECT_EQ(Bits(reopened.GetFloat(c.key, 7.0f)), Bits(7.0f));
    }
  }
  EXPECT_EQ(reopened.GetString("retyped", ""), "five");
  EXPECT_EQ(reopened.GetInt("retyped", -1), -1);
  EXPECT_FALSE(reopened.HasKey("absent"));
  EXPECT_EQ(reopened.GetInt("absent", 3), 3);
}

TEST(SqlitePreferenceStoreTest, WritesReachTheFileOnlyWithTheNextSave) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  SqlitePreferenceStore store(file);
  store.SetString("PlayerMoney0", Digits(1));  // cash is written without a flush
  store.SetInt("PlayerDia", 5);
  store.SetFloat("OffLineTime0", 2.5f);
  // The store itself sees its staged values at once; only other readers of the file have to wait
  // for the commit.
  EXPECT_EQ(store.GetString("PlayerMoney0", ""), Digits(1));
  {
    SqlitePreferenceStore other(file);
    EXPECT_FALSE(other.HasKey("PlayerMoney0"));
    EXPECT_FALSE(other.HasKey("PlayerDia"));
    EXPECT_FALSE(other.HasKey("OffLineTime0"));
  }

  store.SetString("PlayerCareerMoney0", Digits(2));
  // One commit takes along all that was staged before it, including the three values set before
  // the other store looked.
  ASSERT_TRUE(store.Save());
  {
    SqlitePreferenceStore other(file);
    EXPECT_EQ(other.GetString("PlayerMoney0", ""), Digits(1));
    EXPECT_EQ(other.GetString("PlayerCareerMoney0", ""), Digits(2));
    EXPECT_EQ(other.GetInt("PlayerDia", 0), 5);
    EXPECT_EQ(other.GetFloat("OffLineTime0", 0), 2.5f);
  }

  // Staged keys are kept until a commit, however often they are written and however many there are.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 500; ++i) store.SetInt("business" + std::to_string(i), i * 10 + round);
  }
  ASSERT_TRUE(store.Save());
  EXPECT_TRUE(store.Save());  // nothing left to commit
  SqlitePreferenceStore other(file);
  // Round 2 wrote last, so business7 must read 7 * 10 + 2 = 72.
  for (int i = 0; i < 500; ++i) ASSERT_EQ(other.GetInt("business" + std::to_string(i), -1), i * 10 + 2) << i;
}

// An amount is given to the store as a number: the commit writes its text, the last one set.
TEST(SqlitePreferenceStoreTest, AnAmountReachesTheFileAsItsText) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  // A number of 430 digits, far beyond any built-in integer type.
  const platform::BigInteger big = platform::BigInteger::Pow(3, 900);
  {
    SqlitePreferenceStore store(file);
    store.SetAmount("PlayerMoney0", big);
    store.SetAmount("PlayerMoney0", big + 1);
    store.SetAmount("PlayerCareerMoney0", big);
    ASSERT_TRUE(store.Save());
    store.SetAmount("PlayerCareerMoney0", big * 2);  // committed as the store closes
  }
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetString("PlayerMoney0", ""), (big + 1).ToString());
  EXPECT_EQ(reopened.GetString("PlayerCareerMoney0", ""), (big * 2).ToString());
}

TEST(SqlitePreferenceStoreTest, ClosingCommitsWhatIsStaged) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  {
    SqlitePreferenceStore store(file);
    store.SetString("PlayerMoney1", Digits(9));
    store.SetInt("MusicState", 0);
  }
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetString("PlayerMoney1", ""), Digits(9));
  // The default is 1 so that a lost entry cannot pass for the stored 0.
  EXPECT_EQ(reopened.GetInt("MusicState", 1), 0);
}

TEST(SqlitePreferenceStoreTest, CheckpointLeavesEverythingInTheMainFile) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  // Stays open for the whole test: SQLite normally folds the WAL into the main file when the last
  // connection closes, which would hide what Checkpoint does.
  SqlitePreferenceStore store(file);
  for (int i = 0; i < 50; ++i) {
    store.SetString("note" + std::to_string(i), Digits(i));
    ASSERT_TRUE(store.Save());
  }
  // Staged and not saved, so Checkpoint must commit it before moving the WAL over; the copy below
  // is asked for it.
  store.SetInt("staged", 8);
  // Shows that there is something in the WAL to move, so the size of 0 afterwards means something.
  EXPECT_GT(fs::file_size(dir.path() / "save.db-wal"), 0u);

  ASSERT_TRUE(store.Checkpoint());
  EXPECT_EQ(fs::file_size(dir.path() / "save.db-wal"), 0u);
  // The main file alone, without its WAL, holds every value.
  TempDir copyDir;
  fs::copy_file(file, copyDir.path() / "save.db");
  SqlitePreferenceStore copy(copyDir.path() / "save.db");
  EXPECT_EQ(copy.GetInt("staged", 0), 8);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(copy.GetString("note" + std::to_string(i), ""), Digits(i));
}

// Builds a healthy save spanning many pages, then overwrites one of its b-tree pages.
void DamageAPage(const fs::path& file) {
  {
    SqlitePreferenceStore store(file);
    // 200 texts of 300 digits are 60,000 bytes, enough to fill well over the four pages of 4096
    // bytes demanded below.
    for (int i = 0; i < 200; ++i) store.SetString("k" + std::to_string(i), Digits(i));
    ASSERT_TRUE(store.Checkpoint());
  }
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 4 * 4096u);
  // Overwrites the third page, bytes 8192 to 12287. The first page with the file header stays
  // whole, so the file still looks like a database and the damage shows only when its pages are
  // examined.
  std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 3 * 4096, '\xab');
  WriteFile(file, bytes);
}

// The same, caught while the store was open: the WAL beside it still holds commits.
void DamageAPageWithWal(const fs::path& file) {
  // The store works in a side folder, and its two files are copied out while it is open. Closing
  // it first would normally empty and delete the WAL this case needs.
  const fs::path side = file.parent_path() / "side";
  fs::create_directories(side);
  {
    SqlitePreferenceStore store(side / "save.db");
    for (int i = 0; i < 200; ++i) store.SetString("k" + std::to_string(i), Digits(i));
    // Moves the 200 texts into the main file, so the WAL copied below has only the later commit to
    // carry.
    ASSERT_TRUE(store.Checkpoint());
    store.SetInt("PlayerDia", 9);
    ASSERT_TRUE(store.Save());
    fs::copy_file(side / "save.db", file);
    // The WAL must bear the name of the database plus "-wal", or SQLite would not take the two as
    // a pair.
    fs::copy_file(side / "save.db-wal", file.string() + "-wal");
  }
  // Damage a page the WAL does not cover, so reading through the WAL still meets it.
  const std::string wal = ReadFile(file.string() + "-wal");
  ASSERT_GT(wal.size(), 32u);
  std::vector<uint32_t> walPages;
  // A WAL is a 32-byte header followed by frames, each a 24-byte header and one page. The
  // condition leaves out a frame that is cut off at the end.
  for (std::size_t at = 32; at + 24 + 4096 <= wal.size(); at += 24 + 4096) {
    const auto* p = reinterpret_cast<const unsigned char*>(wal.data() + at);
    // A frame header starts with its page number, highest byte first. Reading through unsigned
    // char keeps bytes above 127 from turning negative.
    walPages.push_back(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
  }
  std::string bytes = ReadFile(file);
  // Starts at 2 to spare the page with the file header. If the WAL holds pages 2 and 3, page 4 is
  // taken: pages count from 1, so that is bytes 12288 to 16383.
  uint32_t page = 2;
  while (std::find(walPages.begin(), walPages.end(), page) != walPages.end()) ++page;
  ASSERT_LT(page * 4096, bytes.size());
  std::fill(bytes.begin() + (page - 1) * 4096, bytes.begin() + page * 4096, '\xab');
  WriteFile(file, bytes);
}

void ForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // A sound SQLite file whose table has the name the store uses but other columns, so neither the
  // file format nor the table name is enough to accept it.
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

struct DamageCase {
  // Becomes the end of the test's name, so only letters, digits and underscores will do.
  const char* name;
  // Called with the path of a file that does not exist yet in an empty folder; it has to leave a
  // file there.
  std::function<void(const fs::path&)> damage;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class SqliteDamagedFileTest : public testing::TestWithParam<DamageCase> {};

TEST_P(SqliteDamagedFileTest, IsMovedAsideAndAFreshSaveStarts) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  GetParam().damage(file);
  // Both contents are read before the store opens, since they are the measure for whether the
  // files were moved unchanged.
  const std::string original = ReadFile(file);
  const bool hadWal = fs::exists(dir.path() / "save.db-wal");
  const std::string originalWal = hadWal ? ReadFile(dir.path() / "save.db-wal") : "";

  // Capturing has to begin before the constructor, which is where the report is written.
  testing::internal::CaptureStderr();
  fs::path aside;
  {
    SqlitePreferenceStore store(file);
    const std::string log = testing::internal::GetCapturedStderr();

    std::vector<fs::path> moved = FilesContaining(dir.path(), ".corrupt-");
    ASSERT_FALSE(moved.empty());
    // The database itself, as its name sorts before that of the WAL moved with it.
    aside = moved.front();
    EXPECT_TRUE(ReadFile(aside) == original) << "the damaged file was changed";
    EXPECT_EQ(aside.filename().string().rfind("save.db.corrupt-", 0), 0u) << aside;
    // The placeholder is only measured for its length: a fixed-width time stamp and nothing after
    // it.
    EXPECT_EQ(aside.filename().string().size(), std::string("save.db.corrupt-YYYYMMDD-HHMMSS").size()) << aside;
    if (hadWal) {
      EXPECT_TRUE(ReadFile(aside.string() + "-wal") == originalWal) << "its WAL was changed";
    }

    EXPECT_NE(store.startupMessage().find(aside.string()), std::string::npos) << store.startupMessage();
    EXPECT_NE(log.find(aside.string()), std::string::npos) << log;
    EXPECT_FALSE(store.HasKey("k0"));
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("PlayerDia", 3);
    ASSERT_TRUE(store.Save());
  }

  // The second start finds the new save in order and has nothing to report, so the move happens
  // once and not on each start.
  SqlitePreferenceStore reopened(file);
  EXPECT_TRUE(reopened.startupMessage().empty());
  EXPECT_EQ(reopened.GetInt("PlayerDia", 0), 3);
  // Checked again after the new save was written and reopened, in case either touched the file put
  // aside.
  EXPECT_TRUE(ReadFile(aside) == original) << "the damaged file was changed";
}

INSTANTIATE_TEST_SUITE_P(Damage, SqliteDamagedFileTest,
                         testing::Values(DamageCase{"GarbageBytes",
                                                    [](const fs::path& file) {
                                                      std::string junk;
                                                      // Repeats the sentence until there are at least 8192
                                                      // bytes, so that the file is not refused merely for
                                                      // being short.
                                                      while (junk.size() < 8192)
                                                        junk += "this is no database, just some stray bytes. ";
                                                      WriteFile(file, junk);
                                                    }},
                                         DamageCase{"GarbageWithWal",
                                                    [](const fs::path& file) {
                                                      // Neither file has a valid header, yet the WAL too
                                                      // must be kept, byte for byte, beside the database
                                                      // it came with.
                                                      WriteFile(file, std::string(5000, '\x5a'));
                                                      WriteFile(file.string() + "-wal",
                                                                "left over from the damaged file");
                                                    }},
                                         DamageCase{"DamagedPage", DamageAPage},
                                         DamageCase{"DamagedPageWithWal", DamageAPageWithWal},
                                         DamageCase{"ForeignTables", ForeignDatabase}),
                         [](const testing::TestParamInfo<DamageCase>& p) { return p.param.name; });

// Gives the local time that many seconds from now in the form the store puts after ".corrupt-".
// Should the two forms drift apart, the names made from it would no longer collide and the test
// using it would check nothing.
std::string StampAfter(int seconds) {
  LocalDateTime t = AddSeconds(SystemClock().Now(), seconds);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buffer;
}

TEST(SqlitePreferenceStoreTest, MovingAsideNeverReplacesAnEarlierDamagedFile) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  // Earlier damaged saves under every name the next few seconds could produce.
  std::vector<fs::path> earlier;
  // Takes the names for now and the next three seconds, so the name the store would choose first
  // is in use as long as it opens within that time.
  for (int s = 0; s < 4; ++s) {
    earlier.push_back(file.string() + ".corrupt-" + StampAfter(s));
    WriteFile(earlier.back(), "earlier " + std::to_string(s));
  }
  WriteFile(file, std::string(3000, '?'));

  SqlitePreferenceStore store(file);
  EXPECT_FALSE(store.startupMessage().empty());
  for (std::size_t s = 0; s < earlier.size(); ++s) EXPECT_EQ(ReadFile(earlier[s]), "earlier " + std::to_string(s));
  std::vector<fs::path> moved = FilesContaining(dir.path(), ".corrupt-");
  // One more file than before: the new damaged save got a name of its own.
  ASSERT_EQ(moved.size(), earlier.size() + 1);
  bool found = false;
  // Searched by content, because the name chosen when the expected one is taken is not fixed here.
  for (const fs::path& p : moved) found = found || ReadFile(p) == std::string(3000, '?');
  EXPECT_TRUE(found);
}

TEST(SqlitePreferenceStoreTest, RaisesStoreErrorWhenNoSaveCanBeCreated) {
  TempDir dir;
  // A plain file with the folder's name makes it impossible to create the folder, even for root.
  WriteFile(dir.path() / "occupied", "a file where the save folder should be");
  EXPECT_THROW(SqlitePreferenceStore(dir.path() / "occupied" / "save.db"), StoreError);
}

TEST(SqlitePreferenceStoreTest, AHealthySaveLockedByAnotherProgramIsNotMovedAside) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  {
    SqlitePreferenceStore store(file);
    store.SetInt("PlayerDia", 7);
  }
  {
    RawConnection holder(file);
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking mode
    // shuts them out altogether, so the store cannot even look at the save.
    ASSERT_EQ(holder.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"), SQLITE_OK);
    // The braces matter: with parentheses this statement would declare a variable called file and
    // open nothing.
    EXPECT_THROW(SqlitePreferenceStore{file}, StoreError);
    // A save that cannot be examined is not known to be damaged, so it has to stay under its name.
    EXPECT_TRUE(FilesContaining(dir.path(), ".corrupt-").empty());
  }
  SqlitePreferenceStore store(file);
  EXPECT_TRUE(store.startupMessage().empty());
  EXPECT_EQ(store.GetInt("PlayerDia", 0), 7);
}

// Something that makes commits fail until it is lifted.
struct Obstacle {
  virtual ~Obstacle() = default;
  // Tests call this before they check results. There should be no ASSERT between making an
  // obstacle and lifting it, as leaving early would keep a process-wide limit in force for later
  // tests.
  virtual void Lift() = 0;
};

// Another connection holding the write lock.
struct WriteLock final : Obstacle {
  // BEGIN EXCLUSIVE takes the write lock at once, where a plain BEGIN would wait for the first
  // write. Readers still get through in WAL mode.
  explicit WriteLock(const fs::path& file) : raw(file) { EXPECT_EQ(raw.Exec("BEGIN EXCLUSIVE"), SQLITE_OK); }
  void Lift() override { EXPECT_EQ(raw.Exec("COMMIT"), SQLITE_OK); }
  RawConnection raw;
};

// A file-size limit, which fails writes the way a full disk does, even for root.
struct FileSizeLimit final : Obstacle {
  // The path is not used, since the limit holds for the whole process and not for one file.
  explicit FileSizeLimit(const fs::path&) {
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // SQLite can report.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit tight = previous;
    // Only the soft limit is lowered, so an ordinary user can raise it again in Lift.
    tight.rlim_cur = 4096;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  }
  void Lift() override {
    // The limit goes first and the signal handler second; the other way round, a write in between
    // could end the process.
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &previous), 0);
    std::signal(SIGXFSZ, previousHandler);
  }
  rlimit previous{};
  void (*previousHandler)(int) = nullptr;
};

struct ObstacleCase {
  const char* name;
  // Receives a healthy save that is already open in a store; the obstacle stands as soon as it is
  // made.
  std::function<std::unique_ptr<Obstacle>(const fs::path&)> make;
  std::vector<SaveProblem> reported;  // what saveProblem() may say while it stands
};

void PrintTo(const ObstacleCase& c, std::ostream* os) { *os << c.name; }

class SqliteFailedSaveTest : public testing::TestWithParam<ObstacleCase> {};

TEST_P(SqliteFailedSaveTest, KeepsValuesStagedReportsOnceAndRetries) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  SqlitePreferenceStore store(file);
  store.SetInt("PlayerDia", 1);
  ASSERT_TRUE(store.Checkpoint());  // an empty WAL, so the size limit catches the first new frame

  std::unique_ptr<Obstacle> obstacle = GetParam().make(file);
  testing::internal::CaptureStderr();
  store.SetInt("PlayerDia", 2);
  // 20,000 digits need several pages, so the commit cannot fit within the file size limit of 4096
  // bytes.
  store.SetString("PlayerCareerMoney0", Digits(4, 20000));
  // The results are kept and judged only after the obstacle is lifted.
  const bool first = store.Save();
  // Staged after a failed commit, this value has to join those still waiting and go out with them.
  store.SetFloat("OffLineTime0", 1.5f);
  const bool second = store.Save();
  const std::string log = testing::internal::GetCapturedStderr();
  // Read while the obstacle stands, because the next successful save sets it back to none.
  const SaveProblem problem = store.saveProblem();
  obstacle->Lift();
  EXPECT_NE(std::find(GetParam().reported.begin(), GetParam().reported.end(), problem), GetParam().reported.end())
      << static_cast<int>(problem);

  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  std::size_t reports = 0;
  // Counts the reports by their opening words: two failed saves in a row may give only one.
  for (std::size_t at = log.find("Saving to"); at != std::string::npos; at = log.find("Saving to", at + 1)) ++reports;
  EXPECT_EQ(reports, 1u) << log;
  EXPECT_NE(log.find(file.string()), std::string::npos) << log;
  EXPECT_EQ(store.GetInt("PlayerDia", 0), 2);
  EXPECT_EQ(store.GetString("PlayerCareerMoney0", ""), Digits(4, 20000));
  {
    RawConnection disk(file);
    // The file still holds the value from before the obstacle, so the failed commits left no part
    // of themselves behind.
    EXPECT_EQ(disk.Value("PlayerDia"), "1");
    EXPECT_FALSE(disk.Value("PlayerCareerMoney0"));
  }

  // Nothing is set again here: the values kept from the failed saves must be enough.
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.saveProblem(), SaveProblem::none);
  SqlitePreferenceStore reopened(file);
  EXPECT_EQ(reopened.GetInt("PlayerDia", 0), 2);
  EXPECT_EQ(reopened.GetString("PlayerCareerMoney0", ""), Digits(4, 20000));
  EXPECT_EQ(reopened.GetFloat("OffLineTime0", 0), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SqliteFailedSaveTest,
                         testing::Values(ObstacleCase{"AnotherWriter",
                                                      [](const fs::path& f) { return std::make_unique<WriteLock>(f); },
                                                      {SaveProblem::locked}},
                                         ObstacleCase{
                                             "FileSizeLimit",
                                             [](const fs::path& f) { return std::make_unique<FileSizeLimit>(f); },
                                             {SaveProblem::diskFull}}),
                         [](const testing::TestParamInfo<ObstacleCase>& p) { return p.param.name; });

// What stands in the way of a healthy save at start is no damage: the game refuses to start with
// a message naming the file, and the file and its folder stay exactly as they were.
struct StartObstacle {
  const char* name;
  std::function<void(const fs::path&)> raise;  // on a healthy save
  // Takes no path, so what it has to undo is kept in the two globals below.
  std::function<void()> lift;
  std::string_view says;  // part of the message
};

void PrintTo(const StartObstacle& c, std::ostream* os) { *os << c.name; }

class SqliteStartObstacleTest : public testing::TestWithParam<StartObstacle> {};

// Every file of the folder with a digest of its bytes, but SQLite's shared-memory index, an empty log
// and the lock file, which come and go with any connection.
std::vector<std::pair<std::string, std::size_t>> Listing(const fs::path& dir) {
  std::vector<std::pair<std::string, std::size_t>> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // SQLite creates and drops these files even when a connection changes nothing, so comparing
    // them would report a change where the save has none.
    if (name.ends_with("-shm") || name.ends_with(".lock") || (name.ends_with("-wal") && fs::file_size(e.path()) == 0))
      continue;
    // A directory gets 0 in place of a digest, since one of the cases puts a directory where the
    // save was.
    files.emplace_back(name, e.is_regular_file() ? std::hash<std::string>{}(ReadFile(e.path())) : 0);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Keeps the other program's connection alive from raise to lift, which are separate functions
// without captures.
std::optional<RawConnection> g_holder;
int g_otherCopy = -1;

const StartObstacle kStartObstacles[] = {
    {"ReadOnlyHeader",
     [](const fs::path& f) {
       std::string bytes = ReadFile(f);
       bytes[18] = 3;  // a write version SQLite does not know: it reads the file but will not write it
       WriteFile(f, bytes);
     },
     [] {}, "read-only"},
    {"WriteLockOfAnotherProgram",
     [](const fs::path& f) {
       g_holder.emplace(f);
       EXPECT_EQ(g_holder->Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
     },
     [] { g_holder.reset(); }, "another program"},
    {"AnotherRunningCopy",
     [](const fs::path& f) {
       // An flock belongs to the opened file and not to the process, so this second open competes
       // with the store just as another running copy would.
       g_otherCopy = open((f.string() + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
       EXPECT_EQ(flock(g_otherCopy, LOCK_EX), 0);
     },
     [] { close(g_otherCopy); }, "another running copy"},
    {"NotAFile",
     [](const fs::path& f) {
       fs::remove(f);
       // Something does exist under the save's name, but SQLite cannot open a directory as a
       // database.
       fs::create_directory(f);
     },
     [] {}, "could not be opened"},
};

TEST_P(SqliteStartObstacleTest, RefusesWithAMessageAndLeavesTheSaveAsItIs) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  {
    SqlitePreferenceStore store(file);
    store.SetInt("PlayerDia", 7);
    // Puts the value into the main file, so the first case can rewrite a byte of that file without
    // losing what a WAL held.
    ASSERT_TRUE(store.Checkpoint());
  }
  GetParam().raise(file);
  // Taken after raise, so what the obstacle itself changed is not blamed on the store.
  const auto before = Listing(dir.path());
  try {
    SqlitePreferenceStore store(file);
    // Reached only if the constructor did not throw, which would mean the obstacle went unnoticed.
    ADD_FAILURE() << "opened";
  } catch (const StoreError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
  }
  // Lifted whether or not the checks above passed, so that no lock or descriptor is carried over
  // into the next case.
  GetParam().lift();
  EXPECT_EQ(Listing(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SqliteStartObstacleTest, testing::ValuesIn(kStartObstacles),
                         [](const testing::TestParamInfo<StartObstacle>& p) { return p.param.name; });

TEST(SqlitePreferenceStoreTest, TwoStoresOfOneProcessShareTheSave) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  SqlitePreferenceStore first(file);
  {
    SqlitePreferenceStore second(file);
    // The second store closes here and commits. It must not take the lock away from the first,
    // which still uses the file.
    second.SetInt("PlayerDia", 4);
  }
  // The lock stays while the first lives: another copy is still refused.
  const int other = open((file.string() + ".lock").c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  // LOCK_NB makes flock fail at once; without it the test would wait for a lock that its own store
  // holds.
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

// The backup is taken from a save that passed its quick check; when the save is damaged later,
// the backup takes its place and the damaged file is kept aside untouched.
TEST(SqlitePreferenceStoreTest, ADamagedSaveIsRestoredFromTheLastGoodCopy) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  {
    SqlitePreferenceStore store(file);
    store.SetInt("PlayerDia", 9);
    store.SetString("PlayerMoney0", Digits(3));
    // Nothing was saved before this, so both values are merely staged and Backup has to include
    // them.
    ASSERT_TRUE(store.Backup());
    EXPECT_TRUE(fs::exists(store.backupPath()));
    store.SetInt("PlayerDia", 10);  // after the backup: lost with the damaged file
  }
  std::string bytes = ReadFile(file);
  // Leaves the 100 bytes of the database header and ruins all the rest, so the file can still be
  // taken for SQLite until its contents are read.
  std::fill(bytes.begin() + 100, bytes.end(), '\x5a');
  WriteFile(file, bytes);
  // Usually closing has deleted the WAL already; remove then returns false and raises no error.
  fs::remove(file.string() + "-wal");

  testing::internal::CaptureStderr();
  SqlitePreferenceStore store(file);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(store.restoredFromBackup());
  // The 10 was committed after the backup and went with the damaged file, so 9 is the newest value
  // that can come back.
  EXPECT_EQ(store.GetInt("PlayerDia", 0), 9);
  EXPECT_EQ(store.GetString("PlayerMoney0", ""), Digits(3));
  ASSERT_FALSE(store.damagedKeptAs().empty());
  EXPECT_TRUE(ReadFile(store.damagedKeptAs()) == bytes) << "the damaged file was changed";
  EXPECT_NE(store.startupMessage().find(store.damagedKeptAs().string()), std::string::npos);
  EXPECT_NE(store.startupMessage().find("last good copy"), std::string::npos);
  EXPECT_TRUE(fs::exists(store.backupPath())) << "the backup stays for the next time";
  store.SetInt("PlayerDia", 11);
  ASSERT_TRUE(store.Save());
}

TEST(SqlitePreferenceStoreTest, ADamagedBackupGivesAFreshSave) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  WriteFile(file, std::string(5000, '?'));
  // With both copies unusable there is nothing to restore, and the store has to start empty
  // instead of refusing.
  WriteFile(file.string() + ".backup", std::string(5000, '!'));
  testing::internal::CaptureStderr();
  SqlitePreferenceStore store(file);
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(store.restoredFromBackup());
  EXPECT_FALSE(store.startupMessage().empty());
  // The unusable backup is left where it is, neither moved nor overwritten by the start.
  EXPECT_EQ(ReadFile(file.string() + ".backup"), std::string(5000, '!'));
  store.SetInt("PlayerDia", 1);
  EXPECT_TRUE(store.Save());
}

// The save's folder removed while the game runs: the next commit makes folder and file again
// and writes the whole game there, not only what changed since.
TEST(SqlitePreferenceStoreTest, ASaveWhoseFolderWasRemovedIsMadeAgainWhole) {
  TempDir dir;
  const fs::path file = dir.path() / "games" / "save.db";
  SqlitePreferenceStore store(file);
  store.SetInt("PlayerDia", 7);
  store.SetString("PlayerMoney0", Digits(3));
  ASSERT_TRUE(store.Save());

  // On POSIX systems the store's open files outlive their names. Writes to them could still
  // succeed but would reach files that nobody can open again, so the store has to notice that the
  // path is gone.
  fs::remove_all(dir.path() / "games");
  // The only value staged at this point; the other two were committed to the file just removed and
  // must come from memory.
  store.SetInt("PlayerGold", 2);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(store.Save());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.saveProblem(), SaveProblem::none);
  ASSERT_TRUE(fs::exists(file));
  {
    RawConnection disk(file);
    EXPECT_EQ(disk.Value("PlayerDia"), "7");
    EXPECT_EQ(disk.Value("PlayerMoney0"), Digits(3));
    EXPECT_EQ(disk.Value("PlayerGold"), "2");
  }
  // The new file holds the lock of this copy of the game, as the first did.
  const int other = open((file.string() + ".lock").c_str(), O_RDWR);
  // Opened without O_CREAT, so this also fails if the lock file was not created along with the new
  // folder.
  ASSERT_GE(other, 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

// Only the file removed, the folder and its lock file still there: the file is made again under
// the lock this copy of the game already holds.
TEST(SqlitePreferenceStoreTest, ASaveFileRemovedBesideItsLockIsMadeAgain) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  SqlitePreferenceStore store(file);
  store.SetInt("PlayerDia", 7);
  ASSERT_TRUE(store.Save());
  // The empty suffix stands for the database itself. The ".lock" file is left out on purpose, as
  // it is what sets this case apart.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
  store.SetInt("PlayerGold", 2);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(store.Save());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.saveProblem(), SaveProblem::none);
  RawConnection disk(file);
  EXPECT_EQ(disk.Value("PlayerDia"), "7");
  EXPECT_EQ(disk.Value("PlayerGold"), "2");
}

// When the folder cannot be made again, saving fails and says so; what is played stays in memory
// and goes to disk as soon as the folder can be made.
TEST(SqlitePreferenceStoreTest, ARemovedFolderThatCannotBeMadeAgainIsReportedUntilItCanBe) {
  TempDir dir;
  const fs::path folder = dir.path() / "games";
  const fs::path file = folder / "save.db";
  SqlitePreferenceStore store(file);
  store.SetInt("PlayerDia", 7);
  ASSERT_TRUE(store.Save());

  fs::remove_all(folder);
  // A plain file in the folder's place blocks its creation even for root, whom permissions would
  // not stop.
  WriteFile(folder, "a file where the save folder was");
  store.SetInt("PlayerGold", 2);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.Save());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.saveProblem(), SaveProblem::removed);
  EXPECT_NE(log.find(folder.string()), std::string::npos) << log;

  fs::remove(folder);
  // Nothing was written since the failed save, so the retry works from what is in memory,
  // including PlayerDia from the lost file.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.saveProblem(), SaveProblem::none);
  RawConnection disk(file);
  EXPECT_EQ(disk.Value("PlayerDia"), "7");
  EXPECT_EQ(disk.Value("PlayerGold"), "2");
}

// A save the disk has no room for, or that this user may not read, is refused at start with
// words for what happened.
TEST(SqlitePreferenceStoreTest, AStartRefusedForLackOfRoomSaysTheDiskIsFull) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  {
    SqlitePreferenceStore store(file);
    store.SetString("PlayerMoney0", Digits(3));
    ASSERT_TRUE(store.Checkpoint());
  }
  // With both side files gone, opening the save has to create them again and so needs room on the
  // disk.
  fs::remove(file.string() + "-shm");
  fs::remove(file.string() + "-wal");
  // A file-size limit fails writes as a full disk does, even for root; SQLite's shared-memory
  // index cannot grow under it.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit tight = previous;
  // Larger than the limit used for failing saves, yet below the 32 KiB in which SQLite's
  // shared-memory index grows.
  tight.rlim_cur = 8 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  // Stays empty if the store opens after all, and the search for the message below then fails.
  std::string message;
  try {
    SqlitePreferenceStore store(file);
  } catch (const StoreError& e) {
    message = e.what();
  }
  // Restored before the checks, so that anything they write does not run into the limit.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_NE(message.find("the disk is full"), std::string::npos) << message;
  // SQLite's general wording must not stand in for the actual cause.
  EXPECT_EQ(message.find("I/O error"), std::string::npos) << message;
}

TEST(SqlitePreferenceStoreTest, AStartRefusedForAnUnreadableSaveSaysItCannotBeRead) {
  TempDir dir;
  const fs::path file = dir.path() / "save.db";
  {
    SqlitePreferenceStore store(file);
    store.SetInt("PlayerDia", 7);
    ASSERT_TRUE(store.Checkpoint());
  }
  fs::permissions(file, fs::perms::owner_write);
  // The folder is opened to everyone so that the other user can reach the save, and the file's own
  // permissions are what refuses.
  fs::permissions(dir.path(), fs::perms::all);
  // Root reads anything: the attempt is made as an ordinary user, in a child process.
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(out[0]);
    // The group has to change first, since after setuid the process no longer has the right to do
    // it. Without root nothing needs changing, and exit code 2 tells the parent that the switch
    // failed.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    // Sent back if the constructor does not throw, so the parent's failure output shows that the
    // save was opened.
    std::string message = "opened";
    try {
      SqlitePreferenceStore store(file);
    } catch (const StoreError& e) {
      message = e.what();
    }
    (void)!write(out[1], message.data(), message.size());
    // Leaves at once, without destructors: a normal return would remove the parent's temporary
    // folder and go on running tests in the child.
    _exit(0);
  }
  // The parent must close its own writing end, or read would never report the end of the data and
  // the loop below would hang.
  close(out[1]);
  std::string message;
  char buf[512];
  // Reads until the child has closed its end, before waiting for it, so the child can never be
  // stuck on a full pipe.
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) message.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // Separates a child that could not change its user from one that got the wrong message.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "could not become an ordinary user";
  EXPECT_NE(message.find("cannot be read"), std::string::npos) << message;
  EXPECT_EQ(message.find("cannot be written"), std::string::npos) << message;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace platform
