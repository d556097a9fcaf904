/*
 * Opens the window and runs the game in it until the player or a stop signal ends it. RunWindow
 * brings up SDL, the fonts, the save, the window, a renderer and audio, then hands them to a Host,
 * whose Run loop handles events, advances the game in fixed steps and presents a picture when
 * something changed. The event filter can enter the same Host from another thread, so event
 * handling, stepping, drawing and saving run under mutex_.
 */
#include "app/WindowHost.h"

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <ostream>
#include <string_view>

#include "app/Fonts.h"
#include "app/Lifecycle.h"
#include "app/PointerInput.h"
#include "app/SdlAudio.h"
#include "app/Setup.h"
#include "app/TreeRenderer.h"
#include "platform/SystemClock.h"
#include "platform/TextResources.h"
#include "scene/Game.h"

namespace app {

namespace {

// The handler does no more than store the signal number, because little else is allowed inside a
// signal handler. Run polls it once per pass.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int sig) { g_stopSignal = sig; }

void InstallSignalHandlers() {
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

constexpr double kMaxFrameTime = 0.25;  // after a stall the game resumes, it does not race
// Limits the catch-up work of one pass; see where Run clears the accumulator.
constexpr int kMaxStepsPerFrame = 13;
constexpr Uint32 kMinFrameMs = 15;  // pacing when vsync does not block
// Also bounds how long a stop signal can go unnoticed while paused, as the handler posts no event.
constexpr Uint32 kPausedWaitMs = 250;

// True when the renderer is OpenGL drawn by the CPU (llvmpipe, softpipe): SDL's own software
// renderer then does the same work with far less effort.
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Looked up at run time, so the program need not link against GL. The answer belongs to the
  // current context, hence the call right after the renderer is created. A missing function or
  // name gives false and the renderer is kept.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("Software") != n.npos ||
         n.find("swrast") != n.npos;
}

// Ties SDL and SDL_ttf to a scope. RunWindow declares it before the fonts, window and renderer, so
// those are released while the libraries still run.
struct SdlVideo {
  bool ok = false;
  bool ttf = false;
  SdlVideo() {
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (ok) ttf = TTF_Init() == 0;
  }
  // Undoes only what succeeded, in reverse order of the start.
  ~SdlVideo() {
    if (ttf) TTF_Quit();
    if (ok) SDL_Quit();
  }
};

// The running window: the game, its input and lifecycle, and the loop.
class Host {
 public:
  // The window, renderer, game and store are borrowed and must outlive the Host. The three
  // callbacks let the lifecycle pause, resume and save; they take no lock, because OnFilter and
  // Handle already hold mutex_ when they report a change, and that mutex is not recursive.
  Host(SDL_Window* window, SDL_Renderer* renderer, const Fonts& fonts, Game& game,
       platform::SqlitePreferenceStore& store)
      : window_(window),
        renderer_(renderer),
        game_(game),
        store_(store),
        tree_(renderer, fonts),
        input_(game.root()),
        lifecycle_({[this] { game_.Pause(); }, [this] { game_.Resume(); }, [this] { Persist(&store_); }}) {}

  int Run(bool timing, std::ostream& out, Uint64 startCounter);

  // Mobile background events come through the event filter, possibly from another thread,
  // and may be the last moment the process gets.
  static int SDLCALL Filter(void* self, SDL_Event* e) { return static_cast<Host*>(self)->OnFilter(*e); }

 private:
  int OnFilter(const SDL_Event& e);
  void Handle(const SDL_Event& e);
  Viewport CurrentViewport() const;
  // Window coordinates → output pixels (they differ on high-density displays).
  void ToPixels(float& x, float& y) const;
  // Repaints what changed; true when there is a new picture to present.
  bool Render();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Game& game_;
  platform::SqlitePreferenceStore& store_;
  TreeRenderer tree_;
  PointerInput input_;
  Lifecycle lifecycle_;
  std::mutex mutex_;  // the game is touched by the loop and by the event filter
  bool quit_ = false;
  // While set, Run skips drawing, though the game may still step.
  bool minimised_ = false;
  // Starts true so that the first picture is painted whole.
  bool repaint_ = true;
  // Means something only while fingerDown_ is true.
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

// The result goes to SDL: 0 drops the event, 1 lets it into the queue. Background and foreground
// changes are finished here and dropped, since the loop may not run again in time to read them.
// Both the "will" and the "did" event make the same call, so the lifecycle has to cope with
// repeats.
int Host::OnFilter(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: {
      std::lock_guard lock(mutex_);
      lifecycle_.EnterBackground();
      return 0;
    }
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: {
      std::lock_guard lock(mutex_);
      lifecycle_.EnterForeground();
      return 0;
    }
    // Saves at once, as the process may end before the next pass. The event is still queued, but
    // Handle has no case for it.
    case SDL_APP_TERMINATING: {
      std::lock_guard lock(mutex_);
      Persist(&store_);
      return 1;
    }
    default:
      return 1;
  }
}

Viewport Host::CurrentViewport() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Viewport::Fit(w, h);
}

// Scales by the ratio of output to window size: with a window 400 wide and an output of 800, x =
// 100 becomes 200. The starting values of 1 and the max keep the division away from zero.
void Host::ToPixels(float& x, float& y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  x *= static_cast<float>(ow) / std::max(ww, 1);
  y *= static_cast<float>(oh) / std::max(wh, 1);
}

void Host::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          lifecycle_.SetFocused(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The button may be released over another window, so a press in progress is dropped here
          // instead of waiting for an end that may not come.
          input_.Cancel();
          lifecycle_.SetFocused(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          lifecycle_.SetMinimised(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          lifecycle_.SetMinimised(false);
          repaint_ = true;
          break;
        default:
          repaint_ = true;  // exposed, resized, moved
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      // After either event the contents of cached textures can't be relied on.
      tree_.DropTextures();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      // SDL also reports touches as mouse events under this id. The finger cases below handle
      // those, so letting them through would count each touch twice.
      if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) break;
      if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
      float x = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x);
      float y = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y);
      ToPixels(x, y);
      const Viewport vp = CurrentViewport();
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input_.Down(x, y, vp);
      else if (e.type == SDL_MOUSEBUTTONUP)
        input_.Up(x, y, vp);
      else
        input_.Move(x, y, vp);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int mx = 0, my = 0;
      // The wheel position is taken from the current mouse state, in window coordinates, and so
      // needs the same conversion as a click.
      SDL_GetMouseState(&mx, &my);
      float x = static_cast<float>(mx), y = static_cast<float>(my);
      ToPixels(x, y);
      float notches = e.wheel.preciseY;
      // A flipped wheel reports the opposite sign; turning it back gives one direction on all
      // settings, so a flipped -1 arrives as 1.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      input_.Wheel(x, y, notches, CurrentViewport());
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // One finger drives the pointer; others are ignored until it lifts.
      if (e.type == SDL_FINGERDOWN) {
        if (fingerDown_) break;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
      } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
        break;
      }
      const Viewport vp = CurrentViewport();
      // SDL gives finger positions as fractions of the window, so they go straight to output
      // pixels without ToPixels: 0.5 of a 1080-pixel width is 540.
      const float x = e.tfinger.x * vp.outputWidth, y = e.tfinger.y * vp.outputHeight;
      if (e.type == SDL_FINGERDOWN) {
        input_.Down(x, y, vp);
      } else if (e.type == SDL_FINGERMOTION) {
        input_.Move(x, y, vp);
      } else {
        input_.Up(x, y, vp);
        fingerDown_ = false;
      }
      break;
    }
    default:
      break;
  }
}

// Needs mutex_ held, because it reads the game's node tree. A repaint request is used up by one
// call; while the window is minimised Run doesn't call this, so the request waits.
bool Host::Render() {
  if (repaint_) tree_.RepaintAll();
  repaint_ = false;
  return tree_.DrawChanges(game_.root(), CurrentViewport(), input_.pressed());
}

// Each pass handles the waiting events, steps the game by the time gone by, draws and then paces
// itself. mutex_ is released while waiting, polling, presenting and sleeping, so the filter can
// get in. After the loop the game is quit and saved.
int Host::Run(bool timing, std::ostream& out, Uint64 startCounter) {
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  double accumulator = 0;
  bool first = true;
  uint64_t frames = 0;
  double busy = 0;
  while (!quit_) {
    SDL_Event e;
    const bool paused = lifecycle_.paused();
    if (paused) {
      // Nothing moves while paused: sleep until something happens.
      if (SDL_WaitEventTimeout(&e, kPausedWaitMs)) {
        std::lock_guard lock(mutex_);
        // The wait has already taken this event off the queue, so it must be handled here; the
        // poll loop picks up the rest.
        Handle(e);
      }
    }
    // Polling happens without the lock, since it can call Filter on this same thread, and Filter
    // locks mutex_ itself.
    while (SDL_PollEvent(&e)) {
      std::lock_guard lock(mutex_);
      Handle(e);
    }
    if (g_stopSignal) quit_ = true;
    if (quit_) break;

    const Uint64 frameStart = SDL_GetPerformanceCounter();
    std::unique_lock lock(mutex_);
    // A stall of 3 seconds counts as 0.25.
    const double dt = std::min((frameStart - last) / freq, kMaxFrameTime);
    // Moves on in paused passes too, so a long pause isn't counted as play time afterwards.
    last = frameStart;
    // Asked again under the lock, because the events just handled or the filter may have changed
    // it.
    const bool running = !lifecycle_.paused();
    if (running) {
      accumulator += dt;
      int steps = 0;
      // Leftover time is carried to the next pass: two and a half steps' worth runs two steps and
      // keeps the half.
      while (accumulator >= Game::kFixedStep && steps < kMaxStepsPerFrame) {
        game_.FixedStep();
        accumulator -= Game::kFixedStep;
        ++steps;
      }
      // At the cap the backlog is thrown away, otherwise a slow machine would fall further behind
      // with each pass.
      if (steps == kMaxStepsPerFrame) accumulator = 0;
      // Called once per running pass with the capped time, even when no fixed step was due.
      game_.Frame(static_cast<float>(dt));
    } else {
      accumulator = 0;
    }
    const bool draw = !minimised_ && Render();
    // Presenting can block until vsync, and the filter must not wait for that.
    lock.unlock();
    if (draw) {
      SDL_RenderPresent(renderer_);
      if (first) {
        first = false;
        if (timing)
          out << "first frame " << (SDL_GetPerformanceCounter() - startCounter) * 1000.0 / freq << " ms after start"
              << std::endl;
      }
    }
    const Uint64 frameEnd = SDL_GetPerformanceCounter();
    // Includes the wait for vsync in the present call, but not the delay below.
    busy += (frameEnd - frameStart) / freq;
    ++frames;
    // Without a blocking vsync (or while minimised) keep to about 60 frames a second.
    const auto spentMs = static_cast<Uint32>((frameEnd - frameStart) * 1000 / freq);
    // A 6 ms pass sleeps 9 ms; one that vsync held for 16 ms doesn't sleep. Paused passes are
    // already slowed by the event wait.
    if (running && spentMs < kMinFrameMs) SDL_Delay(kMinFrameMs - spentMs);
  }
  if (timing && frames) out << "frames " << frames << ", average loop " << busy * 1000 / frames << " ms\n";
  // The filter is still installed at this point, so the lock is needed. Quit comes before the save
  // so that anything it changes is kept.
  std::lock_guard lock(mutex_);
  game_.Quit();
  Persist(&store_);
  return 0;
}

}  // namespace

// Returns 1 with a message on err when setup fails. Locals are destroyed in reverse, so their
// order matters: host and game go first, then audio, renderer, window and fonts, with SDL last.
int RunWindow(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  const Uint64 start = SDL_GetPerformanceCounter();
  const bool timing = std::getenv("TYCOON_TIMING") != nullptr;
  InstallSignalHandlers();
  // Must be set before SDL_Init, or SDL may put its own handlers on SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Lets the click that focuses the window reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SdlVideo sdl;
  if (!sdl.ok) {
    err << "tycoon: cannot open a display: " << SDL_GetError() << '\n';
    return 1;
  }
  if (!sdl.ttf) {
    err << "tycoon: cannot start the font renderer: " << TTF_GetError() << '\n';
    return 1;
  }
  std::unique_ptr<Fonts> fonts;
  try {
    fonts = std::make_unique<Fonts>();
  } catch (const FontError& e) {
    err << "tycoon: " << e.what() << '\n';
    return 1;
  }
  if (!fonts->warning().empty()) err << "tycoon: " << fonts->warning() << '\n';

  std::shared_ptr<platform::SqlitePreferenceStore> store;
  const std::filesystem::path savePath = cl.save ? *cl.save : DefaultSavePath();
  try {
    store = OpenSave(savePath, out);
  } catch (const std::exception& e) {
    err << "tycoon: cannot open the save " << savePath.string() << ": " << e.what() << '\n';
    return 1;
  }

  const std::string language = SystemLanguage(cl);
  // Any language other than "English" gets the Chinese title.
  const char* title = language == "English" ? "Eras Tycoon" : "时代大亨";
  WindowPtr window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, cl.size.width,
                                    cl.size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    err << "tycoon: cannot open a window: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), 180, 320);
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (renderer && SoftwareGl(renderer.get())) {
    // A window can have only one renderer, so the old one goes before the software one is created.
    // The hint keeps SDL from showing the window's surface through GL again.
    renderer.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    err << "tycoon: cannot draw into the window: " << SDL_GetError() << '\n';
    return 1;
  }
  if (timing) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    out << "renderer " << info.name << ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : "") << std::endl;
  }

  auto audio = std::make_shared<SdlAudio>();
  // Missing sound isn't fatal: the game gets the audio object either way, and the reason is
  // printed only when timing is on.
  if (!audio->open() && timing) out << "no audio: " << audio->error() << '\n';

  GameOptions o = BaseOptions(cl);
  o.store = store;
  o.clock = std::make_shared<platform::SystemClock>();
  o.audio = audio;
  int code = 0;
  try {
    Game game(o);
    Host host(window.get(), renderer.get(), *fonts, game, *store);
    // The filter keeps a plain pointer to host, so it is set once host exists and removed after
    // Run while host is still alive.
    SDL_SetEventFilter(&Host::Filter, &host);
    code = host.Run(timing, out, start);
    SDL_SetEventFilter(nullptr, nullptr);
  } catch (const platform::ResourceError& e) {
    err << "tycoon: broken game data: " << e.what() << '\n';
    return 1;
  }
  return code;
}

}  // namespace app
