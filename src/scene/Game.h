#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Node.h"
#include "scene/GameOptions.h"

// Owns the engine services, the widget tree and the managers, and runs the loop.
// Constructing it runs every Awake, then every Start. Destroying it runs no quit hook.
class Game {
 public:
  static constexpr double kFixedStep = 1.0 / 50;
  static constexpr float kFrameTime = 1.0f / 60;

  explicit Game(GameOptions options = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Frame(float dt);
  void FixedStep();
  // Plays `seconds` of game time: fixed steps at 50 Hz and frames at 60 Hz in time order,
  // a manual clock moved along with them.
  void Advance(double seconds);
  void Pause();
  void Resume();
  void Quit();
  // The screen changed size (a resized window): the canvas takes its shape and the layout
  // follows. The shape correction of creation stays as it was.
  void Resize(int screenWidth, int screenHeight);
  // The canvas in reference units: 1080 wide and taller, or 1920 high and wider.
  float canvasWidth() const { return root_->size.x; }
  float canvasHeight() const { return root_->size.y; }
  // The back key (Esc on the desktop, the phone's back button): closes the top panel or screen.
  // False when the main screen has nothing open to close.
  bool Back();

  // Another save has replaced the one played (an imported save code): this game stops here,
  // playing, hooking and writing nothing more, and its host starts a new one on the store.
  void RequestRestart() { restartRequested_ = true; }
  bool restartRequested() const { return restartRequested_; }

  platform::Node* Find(std::string_view path) const;
  bool Click(std::string_view path);
  // A tap in canvas units, (0, 0) the top-left corner.
  bool Tap(float x, float y);
  std::string Text(std::string_view path) const;
  bool IsShown(std::string_view path) const;

  platform::Node& root() { return *root_; }
  platform::Engine& engine() { return *engine_; }
  const GameOptions& options() const { return options_; }

  // Scene building: managers are kept in scene order and destroyed in reverse.
  template <class T, class... Args>
  T& AddManager(Args&&... args) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    // Managers come and go with the widget tree, hundreds at a time (a label's language hook
    // is one), so they share its pooled memory.
    void* memory = platform::AllocateNodeMemory(sizeof(T));
    T* m;
    try {
      m = new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
      platform::FreeNodeMemory(memory, sizeof(T));
      throw;
    }
    managers_.push_back(ManagerPtr(m, ManagerDelete{sizeof(T)}));
    updaters_.push_back(m);
    fixedUpdaters_.push_back(m);
    return *m;
  }

 private:
  // Runs each manager's hook; idle(m) tells that m has only the base one and leaves the list.
  template <class Hook, class Idle>
  static void RunHook(std::vector<platform::Behaviour*>& list, Hook hook, Idle idle);

  GameOptions options_;
  platform::TextResources resources_;
  platform::Random random_;
  platform::Scheduler scheduler_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::Node> root_;
  struct ManagerDelete {
    std::size_t bytes = 0;
    void operator()(platform::Behaviour* m) const noexcept {
      m->~Behaviour();
      platform::FreeNodeMemory(m, bytes);
    }
  };
  using ManagerPtr = std::unique_ptr<platform::Behaviour, ManagerDelete>;
  std::vector<ManagerPtr> managers_;
  // The managers whose Update / FixedUpdate does something, in scene order: one found to
  // have only the base hook is dropped after its first call (see platform/Behaviour.h).
  std::vector<platform::Behaviour*> updaters_, fixedUpdaters_;
  bool restartRequested_ = false;
};
