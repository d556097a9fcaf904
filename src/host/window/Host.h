#pragma once
#include <SDL.h>

#include <iosfwd>
#include <mutex>

#include "host/render/TreeRenderer.h"
#include "host/window/Lifecycle.h"
#include "host/window/PointerInput.h"
#include "host/window/VideoStandIn.h"
#include "platform/SqlitePreferenceStore.h"
#include "scene/Game.h"

namespace app {

// SIGINT and SIGTERM end the window's loop the way closing the window does.
void InstallStopSignals();

// The running window: the game, its input and lifecycle, and the loop.
class Host {
 public:
  Host(SDL_Window* window, SDL_Renderer* renderer, const Fonts& fonts, Game& game,
       platform::SqlitePreferenceStore& store);

  // Runs until the window closes or a stop signal arrives; then quits the game and makes the
  // save durable. `timing` prints the time to the first frame and the average loop.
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
  // Puts the last repaint on screen.
  void Present();
  // Puts the last picture back on screen as it is (the window was shown again or exposed).
  void ShowKept();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  const Fonts& fonts_;
  Game& game_;
  platform::SqlitePreferenceStore& store_;
  TreeRenderer tree_;
  PointerInput input_;
  Lifecycle lifecycle_;
  VideoStandIn video_;  // the window's videos play for a few seconds
  std::mutex mutex_;    // the game is touched by the loop and by the event filter
  bool quit_ = false;
  bool minimised_ = false;
  bool repaint_ = true;
  Uint32 lastEvent_ = 0;  // SDL_GetTicks() at the last event
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
};

}  // namespace app
