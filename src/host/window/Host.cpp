#include "host/window/Host.h"

#include <malloc.h>

#include <algorithm>
#include <csignal>
#include <ostream>

#include "host/launch/Setup.h"
#include "host/window/FrameStepper.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void OnStopSignal(int sig) { g_stopSignal = sig; }

}  // namespace

void InstallStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = OnStopSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

namespace {

constexpr Uint32 kMinFrameMs = 16;  // pacing when vsync does not block
constexpr Uint32 kPausedWaitMs = 250;
// With nobody touching the window for this long the game runs and draws 24 frames a second:
// what moves by itself (bars, counters, belts) needs no more, and an idle game should cost
// next to nothing. Any event brings 60 back at once.
constexpr Uint32 kCalmAfterMs = 2000;
constexpr Uint32 kCalmFrameMs = 41;
// A last good copy of the save is taken this often while playing, and whenever the game leaves.
constexpr double kBackupEverySeconds = 300;

}  // namespace

Host::Host(SDL_Window* window, SDL_Renderer* renderer, const Fonts& fonts, Game& game,
           platform::SqlitePreferenceStore& store)
    : window_(window),
      renderer_(renderer),
      fonts_(fonts),
      game_(game),
      store_(store),
      tree_(renderer, fonts),
      input_(game.root()),
      lifecycle_({[this] { game_.Pause(); }, [this] { game_.Resume(); }, [this] { Persist(&store_); }}),
      video_(game) {}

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
  return Viewport::Fit(w, h, game_.canvasWidth(), game_.canvasHeight());
}

void Host::ToPixels(float& x, float& y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  x *= static_cast<float>(ow) / std::max(ww, 1);
  y *= static_cast<float>(oh) / std::max(wh, 1);
}

void Host::Handle(const SDL_Event& e) {
  if (e.type != SDL_POLLSENTINEL) lastEvent_ = SDL_GetTicks();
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
          input_.Cancel();
          lifecycle_.SetFocused(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          lifecycle_.SetMinimised(true);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // The canvas takes the window's new shape and the layout follows it.
          int w = 0, h = 0;
          SDL_GetRendererOutputSize(renderer_, &w, &h);
          input_.Cancel();
          game_.Resize(w, h);
          repaint_ = true;
          break;
        }
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          lifecycle_.SetMinimised(false);
          ShowKept();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          ShowKept();
          break;
        default:
          repaint_ = true;  // resized, moved
          break;
      }
      break;
    case SDL_KEYDOWN:
      // Esc on the desktop, the back key on a phone: the top panel or screen closes.
      // A video playing waits for its end.
      if (!e.key.repeat && !video_.playing() &&
          (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)) {
        game_.Back();
        repaint_ = true;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      tree_.DropTextures();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: {
      if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) break;
      if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
      auto x = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x);
      auto y = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y);
      ToPixels(x, y);
      const Viewport vp = CurrentViewport();
      const double at = (e.type == SDL_MOUSEMOTION ? e.motion.timestamp : e.button.timestamp) / 1000.0;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        input_.Down(x, y, vp, at);
      else if (e.type == SDL_MOUSEBUTTONUP)
        input_.Up(x, y, vp, at);
      else
        input_.Move(x, y, vp, at);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      auto x = static_cast<float>(mx), y = static_cast<float>(my);
      ToPixels(x, y);
      float notches = e.wheel.preciseY;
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
      const float x = e.tfinger.x * vp.outputWidth, y = e.tfinger.y * vp.outputHeight;
      const double at = e.tfinger.timestamp / 1000.0;
      if (e.type == SDL_FINGERDOWN) {
        input_.Down(x, y, vp, at);
      } else if (e.type == SDL_FINGERMOTION) {
        input_.Move(x, y, vp, at);
      } else {
        input_.Up(x, y, vp, at);
        fingerDown_ = false;
      }
      break;
    }
    default:
      break;
  }
}

void Host::ShowKept() {
  // The window's contents are gone (it was minimised, hidden or covered): the last picture goes
  // back at once, before the game catches up and the next one is painted. Without one (nothing
  // painted yet, or a new size) everything is painted anew.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (!minimised_ && tree_.ShowKept(w, h))
    Present();
  else
    repaint_ = true;
}

void Host::Present() {
  const std::vector<SDL_Rect>& damage = tree_.lastDamage();
  if (!tree_.keepsOutput() || damage.empty()) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // A software renderer presents by sending its whole surface to the display; only the
  // repainted areas changed, so only they are sent.
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size())) != 0)
    SDL_RenderPresent(renderer_);
}

bool Host::Render() {
  if (repaint_) tree_.RepaintAll();
  repaint_ = false;
  return tree_.DrawChanges(game_.root(), CurrentViewport(), input_.pressed());
}

int Host::Run(bool timing, std::ostream& out, Uint64 startCounter) {
  const auto freq = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  FrameStepper stepper;
  double sinceBackup = 0;
  bool first = true;
  uint64_t frames = 0, painted = 0;
  double busy = 0, repaintedPixels = 0;
  while (!quit_) {
    SDL_Event e;
    const bool paused = lifecycle_.paused();
    if (paused) {
      // Nothing moves while paused: sleep until something happens.
      if (SDL_WaitEventTimeout(&e, kPausedWaitMs)) {
        std::lock_guard lock(mutex_);
        Handle(e);
      }
    }
    while (SDL_PollEvent(&e)) {
      std::lock_guard lock(mutex_);
      Handle(e);
    }
    if (g_stopSignal) quit_ = true;
    // An imported save replaced the one played: the caller starts a new game on it.
    if (quit_ || game_.restartRequested()) break;

    const Uint64 frameStart = SDL_GetPerformanceCounter();
    std::unique_lock lock(mutex_);
    const double elapsed = (frameStart - last) / freq;
    last = frameStart;
    const bool running = !lifecycle_.paused();
    if (running) {
      // A flung list glides on between events.
      input_.Step(static_cast<float>(elapsed));
      video_.Step(elapsed);
      stepper.Step(game_, elapsed);
      sinceBackup += elapsed;
      if (sinceBackup >= kBackupEverySeconds) {
        sinceBackup = 0;
        store_.Backup();
        fonts_.ReleasePages();
      }
    } else {
      stepper.Reset();
    }
    const bool calm = !repaint_ && !input_.moving() && !input_.dragging() && input_.pressed() == nullptr &&
                      SDL_GetTicks() - lastEvent_ > kCalmAfterMs;
    const bool draw = !minimised_ && Render();
    lock.unlock();
    if (draw) {
      ++painted;
      if (timing)
        for (const SDL_Rect& d : tree_.lastDamage()) repaintedPixels += double(d.w) * d.h;
      Present();
      if (first) {
        first = false;
        // The first screen's glyphs are made; what the font files gave for them is not kept,
        // nor what start-up freed (the scenery's and the music's working buffers).
        fonts_.ReleasePages();
        malloc_trim(0);
        if (timing)
          out << "first frame " << (SDL_GetPerformanceCounter() - startCounter) * 1000.0 / freq << " ms after start"
              << std::endl;
      }
    }
    const Uint64 frameEnd = SDL_GetPerformanceCounter();
    busy += (frameEnd - frameStart) / freq;
    ++frames;
    // Without a blocking vsync (or while minimised) keep to about 60 frames a second.
    const auto spentMs = static_cast<Uint32>((frameEnd - frameStart) * 1000 / freq);
    if (running && calm && spentMs < kCalmFrameMs) {
      // Waiting for an event rather than sleeping: a touch is answered at once.
      if (SDL_WaitEventTimeout(&e, static_cast<int>(kCalmFrameMs - spentMs))) {
        std::lock_guard relock(mutex_);
        Handle(e);
      }
    } else if (running && spentMs < kMinFrameMs) {
      SDL_Delay(kMinFrameMs - spentMs);
    }
  }
  if (timing && frames)
    out << "frames " << frames << ", average loop " << busy * 1000 / frames << " ms, repainted " << painted
        << " frames, " << repaintedPixels / frames << " pixels a frame\n";
  std::lock_guard lock(mutex_);
  game_.Quit();  // nothing once the game has been replaced
  Persist(&store_);
  return 0;
}

}  // namespace app
