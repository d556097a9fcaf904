// The durable store opened on a mutated file (and as often on a mutated backup): it loads,
// restores, moves the file aside as damaged or refuses with a StoreError; it never crashes, and
// what it loads can be written back and backed up.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Never destroyed, so the exit handler that removes the directory can still name it.
const fs::path& Dir() {
  static const fs::path& dir = *new fs::path([] {
    // A memory file system where there is one: the fsyncs of every save and backup cost
    // nothing there, and the disk is spared.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tycoon-fuzz-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] {
      std::error_code e;
      fs::remove_all(Dir(), e);
    });
    return pattern;
  }());
  return dir;
}

void Clear() {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Dir(), ec)) fs::remove_all(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Clear();
  const fs::path file = Dir() / "save.db";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // Half the inputs also stand as the backup, which a damaged save is restored from.
  if (size > 0 && (data[size - 1] & 1) != 0) fs::copy_file(file, Dir() / "save.db.backup");
  try {
    platform::SqlitePreferenceStore store(file);
    (void)store.GetInt("business0", 1);
    (void)store.GetString("PlayerMoney0", "0");
    (void)store.GetFloat("OffLineTime0", 0);
    store.SetInt("business0", 2);
    store.SetString("PlayerMoney0", "123");
    store.Save();
    store.Backup();
  } catch (const platform::StoreError&) {
  }
  Clear();
  return 0;
}
