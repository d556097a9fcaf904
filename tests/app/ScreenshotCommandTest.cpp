/*
 * Runs the built game through a shell and judges it from outside, by its exit status, its printed
 * text and the files it leaves. The screenshot command is checked for size, repeatability and its
 * list of clickable nodes, the headless one for counters, clicks, save and log lines, and the
 * window for a start without a display. Status 0 means success, 2 a bad argument and 1 a failure
 * to do the work. The tests are built only where TYCOON_EXE is defined.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "Process.h"
#include "host/render/SdlHandles.h"
#include "platform/store/SaveCode.h"

#ifdef TYCOON_EXE

namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time out of each other's folders. A
// folder left by an earlier process with the same id is cleared first, so the caller starts with
// an empty one.
fs::path TempDir(const std::string& name) {
  fs::path d = fs::temp_directory_path() / ("tycoon-app-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

TEST(ScreenshotCommand, WritesAPictureOfTheRequestedSize) {
  const fs::path dir = TempDir("shot");
  struct Case {
    const char* size;
    int w, h;
  } cases[] = {{"300x400", 300, 400}, {"540x960", 540, 960}};
  for (const Case& c : cases) {
    const fs::path out = dir / (std::string(c.size) + ".png");
    const apptest::Run r = apptest::Shell(std::string(TYCOON_EXE) + " screenshot " + out.string() + " --size " +
                                          c.size + " --language en --after 1");
    ASSERT_EQ(r.status, 0) << r.output;
    app::SurfacePtr png(IMG_Load(out.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, c.w);
    EXPECT_EQ(png->h, c.h);
  }
  fs::remove_all(dir);
}

TEST(ScreenshotCommand, SamePictureEveryTimeAndWarnsAboutBadClicks) {
  const fs::path dir = TempDir("repeat");
  const std::string base = std::string(TYCOON_EXE) + " screenshot ";
  // A click on a node that does not exist costs only a warning: the status stays 0 and the picture
  // is still written.
  const apptest::Run a = apptest::Shell(base + (dir / "a.png").string() + " --size 200x300 --click no/such/node");
  ASSERT_EQ(a.status, 0) << a.output;
  EXPECT_NE(a.output.find("warning: --click no/such/node: no such node"), std::string::npos) << a.output;
  const apptest::Run b = apptest::Shell(base + (dir / "b.png").string() + " --size 200x300 --click no/such/node");
  ASSERT_EQ(b.status, 0) << b.output;
  app::SurfacePtr pa(IMG_Load((dir / "a.png").c_str())), pb(IMG_Load((dir / "b.png").c_str()));
  ASSERT_TRUE(pa && pb);
  // Equal byte counts come first, or the comparison below could read past the end of the smaller
  // picture.
  ASSERT_EQ(pa->h * pa->pitch, pb->h * pb->pitch);
  EXPECT_EQ(std::memcmp(pa->pixels, pb->pixels, static_cast<std::size_t>(pa->h * pa->pitch)), 0);
  fs::remove_all(dir);
}

TEST(ScreenshotCommand, ListsWhatAnswersAClickOnTheScreenShown) {
  const std::string base = std::string(TYCOON_EXE) + " screenshot --list";
  const apptest::Run main = apptest::Shell(base);
  ASSERT_EQ(main.status, 0) << main.output;
  // The newline in the searched text pins the end of the path, so a longer path that merely begins
  // this way does not count.
  EXPECT_NE(main.output.find("main/bottom/menu\n"), std::string::npos) << main.output;
  EXPECT_NE(main.output.find("main/list/0/business/0/tap\n"), std::string::npos) << main.output;
  EXPECT_EQ(main.output.find("main/menu/card/close\n"), std::string::npos) << "the closed menu is not shown";
  const apptest::Run menu = apptest::Shell(base + " --click main/bottom/menu");
  ASSERT_EQ(menu.status, 0) << menu.output;
  EXPECT_NE(menu.output.find("main/menu/card/close\n"), std::string::npos) << menu.output;
}

TEST(ScreenshotCommand, BadArgumentsAndUnwritablePlacesFail) {
  const apptest::Run bad = apptest::Shell(std::string(TYCOON_EXE) + " screenshot out.png --size huge");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--size"), std::string::npos) << bad.output;
  // Folders cannot be created under /proc, even by root, so this path fails for whoever runs the
  // test.
  const apptest::Run unwritable = apptest::Shell(std::string(TYCOON_EXE) + " screenshot /proc/nope/out.png");
  EXPECT_EQ(unwritable.status, 1) << unwritable.output;
  EXPECT_NE(unwritable.output.find("cannot write"), std::string::npos) << unwritable.output;
}

TEST(HeadlessCommand, PlaysAndPrintsTheCounters) {
  const fs::path dir = TempDir("headless");
  const fs::path save = dir / "nested" / "save.db";
  const apptest::Run r =
      apptest::Shell(std::string(TYCOON_EXE) + " headless --seconds 2 --save " + save.string() + " --language en");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("played 2 s"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("store PlayerMoney0 = "), std::string::npos) << r.output;
  EXPECT_TRUE(fs::exists(save)) << "the save is created with its directories";
  fs::remove_all(dir);
}

TEST(HeadlessCommand, PressesClicksInOrderBeforePlaying) {
  const std::string base = std::string(TYCOON_EXE) + " headless --seconds 2 --language en";
  // The run without clicks is the yardstick: its money stays at 0, so the 1 seen after the tap
  // comes from the tapped cycle.
  const apptest::Run idle = apptest::Shell(base);
  ASSERT_EQ(idle.status, 0) << idle.output;
  EXPECT_NE(idle.output.find("store PlayerMoney0 = 0\n"), std::string::npos) << idle.output;
  const apptest::Run tapped = apptest::Shell(base + " --click main/list/0/business/0/tap --click no/such/node");
  ASSERT_EQ(tapped.status, 0) << tapped.output;
  EXPECT_NE(tapped.output.find("store PlayerMoney0 = 1\n"), std::string::npos) << "one cycle ran:\n" << tapped.output;
  EXPECT_NE(tapped.output.find("--click no/such/node: no such node"), std::string::npos) << tapped.output;
}

TEST(HeadlessCommand, TheHostBridgesDeveloperLinesGoToTheDebugLogOnly) {
  // A save past the tutorial, so the time tools are introduced and nothing covers them.
  const fs::path dir = TempDir("debuglog");
  // These values become a save through the import command: encoded as text, written to code.txt
  // and fed to it on standard input. The stream that writes the file sits in its own braces so
  // that it is flushed and closed before the shell reads it.
  platform::PreferenceMap values;
  for (int step = 0; step < 17; ++step) values["GuideStepSituation" + std::to_string(step)] = int32_t{1};
  values["SignPanelPopPointer"] = int32_t{0};
  { std::ofstream(dir / "code.txt") << platform::savecode::Encode(values) << '\n'; }
  const std::string save = (dir / "save.db").string();
  ASSERT_EQ(
      apptest::Shell(std::string(TYCOON_EXE) + " save import --save " + save + " < " + (dir / "code.txt").string())
          .status,
      0);
  // A free video from the time tools: the host bridge loads, shows and completes it at once.
  const std::string run = std::string(TYCOON_EXE) + " headless --seconds 1 --language en --save " + save +
                          " --click main/side/timeTools --click timeTools/money30Min/video";
  // TYCOON_DEBUG is removed in case the environment of the tests sets it. The word looked for here
  // is part of the line expected from the debug run, so its absence rules that line out too.
  const apptest::Run quiet = apptest::Shell("env -u TYCOON_DEBUG " + run);
  ASSERT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("视频"), std::string::npos) << quiet.output;
  const apptest::Run debug = apptest::Shell("env TYCOON_DEBUG=1 " + run);
  ASSERT_EQ(debug.status, 0) << debug.output;
  EXPECT_NE(debug.output.find("显示视频广告"), std::string::npos) << debug.output;
}

TEST(WindowCommand, WithoutADisplayItSaysSoAndFails) {
  // With both display variables gone and SDL held to X11, no window can open even on a desktop
  // machine.
  const apptest::Run r = apptest::Shell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " +
                                        std::string(TYCOON_EXE) + " --save /nonexistent-dir-for-test/save.db");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find("cannot open a display"), std::string::npos) << r.output;
}

}  // namespace

#endif
