/*
 * Turns the process arguments into one run mode and returns its exit code. The words --version,
 * icon and save count only as the first argument and bypass ParseCommandLine; icon and save
 * receive the arguments after them. Anything else is parsed into a CommandLine, whose command
 * selects the runner.
 */
#include "cli/AppMain.h"

#include <csignal>
#include <iostream>
#include <ostream>
#include <stdexcept>

#include "cli/HeadlessCommand.h"
#include "cli/IconCommand.h"
#include "cli/SaveCommand.h"
#include "cli/Screenshot.h"
#include "cli/SimulateCommand.h"
#include "cli/VersionInfo.h"
#include "host/launch/CommandLine.h"
#include "host/window/WindowHost.h"

namespace app {

int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // A file-size limit (ulimit -f) must fail a save like a full disk does, not kill the game.
  std::signal(SIGXFSZ, SIG_IGN);
  if (!args.empty() && args[0] == "--version") {
    out << VersionText() << '\n';
    return 0;
  }
  if (!args.empty() && args[0] == "icon")
    return RunIcon(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
  if (!args.empty() && args[0] == "save")
    return RunSaveCommand(std::vector<std::string>(args.begin() + 1, args.end()), std::cin, out, err);
  CommandLine cl;
  try {
    cl = ParseCommandLine(args);
  } catch (const std::invalid_argument& e) {
    err << "tycoon: " << e.what() << '\n' << Usage();
    // Only invalid_argument is handled as a usage error; other exceptions from the parser reach
    // the caller.
    return 2;
  }
  switch (cl.command) {
    case Command::Help:
      out << Usage();
      return 0;
    case Command::Screenshot:
      return RunScreenshot(cl, out, err);
    case Command::Headless:
      return RunHeadless(cl, out, err);
    case Command::Simulate:
      return RunSimulate(cl, out, err);
    case Command::Window:
      break;
  }
  // Window leaves the switch to end here, so a command value without a case would open the window
  // too.
  return RunWindow(cl, out, err);
}

}  // namespace app
