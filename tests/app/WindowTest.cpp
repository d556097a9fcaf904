#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>

#include "Process.h"
#include "XCloseRequest.h"
#include "host/render/Viewport.h"
#include "platform/BigInteger.h"
#include "platform/Layout.h"
#include "platform/SqlitePreferenceStore.h"
#include "scene/Game.h"

#ifdef TYCOON_EXE

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWidth = 540, kHeight = 960;

// One virtual X server for the suite, on a display it picks itself.
class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (apptest::Shell("command -v Xvfb").status != 0) return;
    xvfb_ = std::make_unique<apptest::Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1100x24", "-nolisten", "tcp"},
        std::vector<std::string>{});
    // Xvfb may print warnings before the display number it chose; the number is a line of digits.
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (display_.empty() && std::chrono::steady_clock::now() < end) {
      xvfb_->ReadFor(200ms);
      std::smatch m;
      const std::string& out = xvfb_->output();
      if (std::regex_search(out, m, std::regex(R"((?:^|\n)(\d+)\n)"))) display_ = ":" + m[1].str();
    }
    if (display_.empty()) xvfb_.reset();
  }
  static void TearDownTestSuite() {
    if (xvfb_) kill(xvfb_->pid(), SIGTERM);
    xvfb_.reset();
  }

  void SetUp() override {
    if (!xvfb_) GTEST_SKIP() << "Xvfb could not start a virtual display; the window test needs it";
    ASSERT_EQ(apptest::Shell("command -v xdotool").status, 0) << "xdotool is missing (scripts/install-deps.sh)";
    dir_ = fs::temp_directory_path() / ("tycoon-window-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    save_ = dir_ / "save.db";
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  std::unique_ptr<apptest::Child> StartGame() {
    auto game = std::make_unique<apptest::Child>(
        std::vector<std::string>{TYCOON_EXE, "--save", save_.string(), "--language", "en", "--size",
                                 std::to_string(kWidth) + "x" + std::to_string(kHeight)},
        // SDL's own software renderer: the virtual display's GL is drawn by the CPU anyway,
        // and its driver keeps allocations the leak checker cannot attribute.
        std::vector<std::string>{"DISPLAY=" + display_, "TYCOON_TIMING=1", "SDL_AUDIODRIVER=dummy",
                                 "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
    EXPECT_TRUE(game->WaitFor("first frame", 60s)) << game->output();
    return game;
  }

  std::string Xdotool(const std::string& args) {
    const apptest::Run r = apptest::Shell("DISPLAY=" + display_ + " xdotool " + args);
    EXPECT_EQ(r.status, 0) << "xdotool " << args << ": " << r.output;
    return r.output;
  }

  static inline std::unique_ptr<apptest::Child> xvfb_;
  static inline std::string display_;
  fs::path dir_;
  fs::path save_;
};

// Where a node is in a freshly started window, from a headless game of the same size.
std::pair<int, int> WindowPosition(const char* path) {
  GameOptions o;
  o.screenWidth = kWidth;
  o.screenHeight = kHeight;
  o.systemLanguage = "English";
  Game game(o);
  platform::Node* n = game.Find(path);
  EXPECT_NE(n, nullptr) << path;
  if (!n) return {0, 0};
  const platform::Placement p = platform::Place(*n, game.canvasWidth(), game.canvasHeight());
  const app::Viewport vp = app::Viewport::Fit(kWidth, kHeight, game.canvasWidth(), game.canvasHeight());
  return {static_cast<int>(vp.ToPixelX(p.cx)), static_cast<int>(vp.ToPixelY(p.cy))};
}

TEST_F(WindowTest, TappingTheFirstBusinessEarnsMoneyAndClosingKeepsIt) {
  auto game = StartGame();
  const std::string found = Xdotool("search --sync --name 'Eras Tycoon'");
  const unsigned long window = std::stoul(found);
  // A new player is welcomed first: the tutorial's start button, then the stand it lifts.
  for (const char* path : {"main/guide/0/bubble/ok", "main/list/0/business/0/tap"}) {
    const auto [x, y] = WindowPosition(path);
    Xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " + std::to_string(y));
    Xdotool("click 1");
    std::this_thread::sleep_for(500ms);
  }
  std::this_thread::sleep_for(3s);  // one cycle of about a second, then the next credit tick
  ASSERT_TRUE(apptest::SendDeleteWindow(display_, window));
  const std::optional<int> code = game->Wait(30s);
  ASSERT_TRUE(code) << "the game did not exit after the close request:\n" << game->output();
  EXPECT_EQ(*code, 0) << game->output();

  platform::SqlitePreferenceStore store(save_);
  const std::string money = store.GetString("PlayerMoney0", "0");
  const auto value = platform::BigInteger::Parse(money);
  ASSERT_TRUE(value) << money;
  EXPECT_TRUE(*value > platform::BigInteger(0))
      << "a tapped business earns money, but PlayerMoney0 is " << money << "; log:\n"
      << game->output();
}

TEST_F(WindowTest, TerminationQuitsCleanlyAndSaves) {
  auto game = StartGame();
  kill(game->pid(), SIGTERM);
  const std::optional<int> code = game->Wait(30s);
  ASSERT_TRUE(code) << game->output();
  EXPECT_EQ(*code, 0) << game->output();
  EXPECT_TRUE(fs::exists(save_));
  platform::SqlitePreferenceStore store(save_);
  EXPECT_TRUE(store.startupMessage().empty()) << store.startupMessage();
}

}  // namespace

#endif
