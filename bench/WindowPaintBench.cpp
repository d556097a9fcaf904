// The window's painting in a late game: every business automated and shining, the cash
// counting, drawn by the software renderer the window uses without graphics hardware into a
// 540 × 960 surface, one frame of play and one repaint of what changed per iteration.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bridge/VexPlatform.h"
#include "host/render/Fonts.h"
#include "host/render/SdlHandles.h"
#include "host/render/TreeRenderer.h"
#include "host/render/Viewport.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"

namespace {

void BM_LateGameWindowFrame(benchmark::State& state) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return state.SkipWithError("no font renderer");
  VexPlatform::SetLogSink([](std::string_view) {});
  const app::Fonts fonts;
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  WriteLateGameSave(*store);
  for (int step = 0; step <= 30; ++step) store->SetInt("GuideStepSituation" + std::to_string(step), 1);
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.randomSeed = 1;
  o.screenWidth = 540;
  o.screenHeight = 960;
  Game game(o);
  game.Advance(1.0);
  // The sign-in calendar opens by itself on a new day: the main screen is measured.
  while (game.Back()) game.Advance(0.5);
  game.Advance(1.0);
  app::SurfacePtr surface = app::MakeSurface(540, 960);
  app::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  app::TreeRenderer tree(renderer.get(), fonts);
  const app::Viewport vp = app::Viewport::Fit(540, 960, game.canvasWidth(), game.canvasHeight());
  tree.DrawChanges(game.root(), vp);
  double pixels = 0;
  for (auto _ : state) {
    game.Advance(1.0 / 60);
    tree.DrawChanges(game.root(), vp);
    for (const SDL_Rect& d : tree.lastDamage()) pixels += double(d.w) * d.h;
  }
  state.counters["pixels"] = benchmark::Counter(pixels / static_cast<double>(state.iterations()));
  VexPlatform::SetLogSink({});
}
BENCHMARK(BM_LateGameWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
