/*
 * Moves a save in and out of the game as text. RunSaveCommand settles the action and the path,
 * then Export encodes all values of the store, or Import decodes the input and replaces them.
 * Status 2 means wrong arguments and 1 a failed action.
 */
#include "cli/SaveCommand.h"

#include <filesystem>
#include <istream>
#include <ostream>

#include "host/launch/CommandLine.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/store/SaveCode.h"

namespace app {

namespace {

namespace savecode = platform::savecode;

constexpr const char* kUsage =
    "usage: tycoon save export [--save PATH]   write the save as a code on standard output\n"
    "       tycoon save import [--save PATH]   replace the save by the code read from standard input\n";

// At most one byte past the longest code, so an endless stream is refused without being kept.
std::string ReadBounded(std::istream& in) {
  std::string text;
  char buffer[1 << 16];
  // The last read usually comes up short and fails the stream, but gcount still tells how many
  // bytes arrived, so the tail is kept.
  while (text.size() <= savecode::kMaxCodeLength && in.read(buffer, sizeof buffer).gcount() > 0)
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
  return text;
}

int Export(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  // A lookup that fails also gives false, so it is reported as a missing save instead of throwing.
  if (!std::filesystem::exists(path, ec)) {
    err << "tycoon: there is no save at " << path.string() << '\n';
    return 1;
  }
  try {
    platform::SqlitePreferenceStore store(path);
    out << savecode::Encode(*store.AllValues()) << '\n';
  } catch (const std::exception& e) {
    err << "tycoon: cannot read the save: " << e.what() << '\n';
    return 1;
  }
  // A write error on the output gives status 1, so a script does not take a partial code for a
  // good export.
  return out.good() ? 0 : 1;
}

int Import(const std::filesystem::path& path, std::istream& in, std::ostream& out, std::ostream& err) {
  // Decoding comes before the store is opened, which is what leaves the save untouched when a code
  // is refused.
  const savecode::Decoded decoded = savecode::Decode(ReadBounded(in));
  if (decoded.fault != savecode::Fault::none) {
    err << "tycoon: not imported: " << savecode::Describe(decoded.fault) << ". The save " << path.string()
        << " was left as it was.\n";
    return 1;
  }
  try {
    platform::SqlitePreferenceStore store(path);
    std::string keptAs;
    if (!store.ReplaceAll(decoded.values, keptAs)) {
      err << "tycoon: not imported: the save " << path.string() << " could not be replaced; it was left as it was.\n";
      return 1;
    }
    out << "Imported " << decoded.values.size() << " values into " << path.string() << ".";
    if (!keptAs.empty()) out << " The replaced save was kept as " << keptAs << ".";
    out << '\n';
  } catch (const std::exception& e) {
    err << "tycoon: cannot open the save: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty() || (args[0] != "export" && args[0] != "import")) {
    err << kUsage;
    return 2;
  }
  // Holds unless --save is given; if it is given twice, the last one counts.
  std::filesystem::path path = DefaultSavePath();
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--save" && i + 1 < args.size()) {
      path = args[++i];
    } else {
      err << "tycoon: unknown argument \"" << args[i] << "\"\n" << kUsage;
      return 2;
    }
  }
  // The first check let through just the two words, so anything but "export" is an import.
  return args[0] == "export" ? Export(path, out, err) : Import(path, in, out, err);
}

}  // namespace app
