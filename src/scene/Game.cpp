/*
 * Builds the engine, the scene and its managers, then drives them: fixed steps and frames walk two
 * lists of raw pointers to managers that managers_ owns. Advance turns a span of seconds into
 * those calls; Click and Tap both end in Press, one by path, the other by canvas position. The
 * engine, the language state and the bridge are reached through static calls, so a failed
 * construction and the destructor both have to reset them.
 */
#include "scene/Game.h"

#include <cmath>

#include "bridge/VexPlatform.h"
#include "bridge/support/VexConfig.h"
#include "platform/Canvas.h"
#include "platform/Layout.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SystemClock.h"
#include "scene/Scene.h"
#include "shell/AdaptationManager.h"
#include "shell/GuideManager.h"
#include "shell/LanguageManager.h"
#include "shell/SaveNotice.h"
#include "shell/SettingsManager.h"
#include "shell/UIManager.h"

namespace {

// Fills the empty service pointers, so the constructor can dereference store, clock and audio
// without checks. What the caller supplied is kept.
GameOptions WithDefaults(GameOptions o) {
  if (!o.store) o.store = std::make_shared<platform::MemoryPreferenceStore>();
  if (!o.clock) o.clock = std::make_shared<platform::SystemClock>();
  if (!o.audio) o.audio = std::make_shared<platform::RecordingAudioPlayer>();
  if (!o.clipboard) o.clipboard = std::make_shared<platform::MemoryClipboard>();
  return o;
}

}  // namespace

Game::Game(GameOptions options)
    : options_(WithDefaults(std::move(options))), resources_(options_.resourceDir), random_(options_.randomSeed) {
  engine_ = std::make_unique<platform::Engine>(
      *options_.store, *options_.clock, resources_, random_, scheduler_, *options_.audio,
      platform::ScreenInfo{options_.screenWidth, options_.screenHeight, options_.systemLanguage});
  platform::Engine::Install(engine_.get());
  // Room for every manager of the scene at once (labels' language hooks included).
  constexpr std::size_t kManagers = 512;
  managers_.reserve(kManagers);
  updaters_.reserve(kManagers);
  fixedUpdaters_.reserve(kManagers);
  LanguageManager::Reset();
  ApplySavedSettings(*engine_, options_.languageGiven);
  try {
    bridge::ConfigureBridge(options_.nativePlatform, options_.encryptKey, resources_);
    root_ = std::make_unique<platform::Node>("root");
    const platform::CanvasSize canvas = platform::CanvasSize::For(options_.screenWidth, options_.screenHeight);
    root_->size = {canvas.width, canvas.height};
    BuildScene(*this);
    // Every Awake finishes before the first Start, so a Start may rely on what any Awake set up.
    // Neither may add a manager, since push_back invalidates the end iterator of these loops.
    for (auto& m : managers_) m->Awake();
    for (auto& m : managers_) m->Start();
  } catch (...) {
    // The destructor does not run when the constructor throws, so its clean-up is repeated here,
    // with the managers gone while the engine is still installed.
    managers_.clear();
    LanguageManager::Reset();
    VexPlatform::Reset();
    platform::Engine::Install(nullptr);
    throw;
  }
}

Game::~Game() {
  // Managers go first, while the engine they may reach in their destructors still exists.
  updaters_.clear();
  // Both pointer lists are emptied before the managers they point to die. The pop_back loop then
  // destroys the last one added first, an order that vector::clear does not promise.
  fixedUpdaters_.clear();
  while (!managers_.empty()) managers_.pop_back();
  root_.reset();
  LanguageManager::Reset();
  VexPlatform::Reset();
  platform::Engine::Install(nullptr);
}

void Game::Frame(float dt) {
  if (restartRequested_) return;
  scheduler_.BeginFrame(dt);
  RunHook(
      updaters_, [dt](platform::Behaviour& m) { m.Update(dt); },
      [](const platform::Behaviour* m) { return m->idleUpdate(); });
  // Due work runs after the managers' updates, and the tree's parts advance last, over whatever
  // both have changed in this frame.
  scheduler_.RunDue();
  root_->AdvanceParts(dt);
}

void Game::FixedStep() {
  if (restartRequested_) return;
  RunHook(
      fixedUpdaters_, [](platform::Behaviour& m) { m.FixedUpdate(); },
      [](const platform::Behaviour* m) { return m->idleFixedUpdate(); });
}

template <class Hook, class Idle>
void Game::RunHook(std::vector<platform::Behaviour*>& list, Hook hook, Idle idle) {
  // Index loop over the count at the start: a manager added meanwhile joins next time.
  const std::size_t count = list.size();
  bool anyIdle = false;
  for (std::size_t i = 0; i < count; ++i) {
    platform::Behaviour& m = *list[i];
    hook(m);
    anyIdle = anyIdle || idle(&m);
  }
  // Erasing waits for the end of the loop because it shifts the entries the index walks. It is
  // skipped when no manager reported itself idle.
  if (anyIdle) std::erase_if(list, idle);
}

void Game::Advance(double seconds) {
  // 300 Hz is the common multiple of the 50 Hz fixed step and the 60 Hz frame.
  constexpr int kTicksPerSecond = 300;
  auto* manual = dynamic_cast<platform::ManualClock*>(options_.clock.get());
  // Rounded to whole ticks: 0.1 s is 30 ticks, which gives 5 fixed steps and 6 frames. The
  // counters start afresh on each call, so a partial step is not carried over: 0.01 s is 3 ticks
  // and runs neither.
  const long long ticks = std::llround(seconds * kTicksPerSecond);
  // Counters instead of remainders: every sixth tick is a fixed step, every fifth a frame.
  int toFixedStep = 6, toFrame = 5;
  for (long long i = 1; i <= ticks; ++i) {
    // The clock moves first, so hooks read the time at the end of their tick. On tick 30 both
    // counters run out together and the fixed step comes before the frame.
    if (manual) manual->Advance(1.0 / kTicksPerSecond);
    if (--toFixedStep == 0) {
      toFixedStep = 6;
      FixedStep();
    }
    if (--toFrame == 0) {
      toFrame = 5;
      Frame(kFrameTime);
    }
  }
}

void Game::Pause() {
  if (restartRequested_) return;
  // Walks managers_, not the update lists, so a manager dropped there as idle still gets this
  // hook.
  for (auto& m : managers_) m->OnApplicationPause(true);
}

void Game::Resume() {
  if (restartRequested_) return;
  for (auto& m : managers_) m->OnApplicationPause(false);
}

void Game::Quit() {
  if (restartRequested_) return;
  for (auto& m : managers_) m->OnApplicationQuit();
}

void Game::Resize(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  engine_->screen.width = screenWidth;
  engine_->screen.height = screenHeight;
  const platform::CanvasSize canvas = platform::CanvasSize::For(screenWidth, screenHeight);
  // A resize that keeps the shape ends here: going from 1080x1920 to 540x960 leaves the canvas at
  // 1080x1920, so only the engine's screen size changes.
  if (root_->size.x == canvas.width && root_->size.y == canvas.height) return;
  root_->size = {canvas.width, canvas.height};
  if (AdaptationManager::instance) AdaptationManager::instance->FitCanvas(canvas.width, canvas.height);
  if (GuideManager::instance) GuideManager::instance->RefreshLifted();
}

bool Game::Back() {
  // The damaged-save message lies over every screen, so it takes the key before the screens do.
  if (SaveNotice::instance && SaveNotice::instance->damagedPanel && SaveNotice::instance->damagedPanel->activeSelf()) {
    SaveNotice::instance->CloseDamagedPanel();
    return true;
  }
  return UIManager::instance && UIManager::instance->Back();
}

platform::Node* Game::Find(std::string_view path) const { return root_->Find(path); }

namespace {

// Fires a button, or its refusal when it is not interactable; true when it clicked.
bool Press(platform::Node* n) {
  // Null and nodes without a button count as no click, which lets Tap pass on its hit test's
  // result unchecked.
  if (!n || !n->button()) return false;
  platform::Button& b = *n->button();
  if (!b.interactable) {
    if (b.onRefused) b.onRefused();
    return false;
  }
  if (!b.onClick) return false;
  b.onClick();
  return true;
}

}  // namespace

bool Game::Click(std::string_view path) {
  platform::Node* n = Find(path);
  if (!n || !n->activeInHierarchy()) return false;
  // A tap meant for a covered control lands on its cover, which may say why; the control does
  // nothing.
  if (n->button()) {
    if (platform::Node* cover = platform::CoverOf(*n, root_->size.x, root_->size.y)) {
      // The cover's own result is dropped: even if its handler ran, the control asked for was not
      // clicked.
      Press(cover);
      return false;
    }
  }
  return Press(n);
}

bool Game::Tap(float x, float y) { return Press(platform::HitTest(*root_, x, y, root_->size.x, root_->size.y)); }

std::string Game::Text(std::string_view path) const {
  platform::Node* n = Find(path);
  // An unknown path and a node without a label both read as empty text, so use IsShown to tell
  // whether something is there.
  return n && n->label() ? n->label()->text : std::string();
}

bool Game::IsShown(std::string_view path) const {
  platform::Node* n = Find(path);
  return n && n->activeInHierarchy();
}
