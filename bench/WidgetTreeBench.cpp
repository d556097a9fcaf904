// A frame of a widget tree's moving parts: rows of looping belts on screen, as many hidden,
// and a few particle effects at rest.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Node.h"

namespace {

void BuildRows(platform::Node& parent, int rows) {
  for (int r = 0; r < rows; ++r) {
    platform::Node* row = parent.AddChild("row" + std::to_string(r));
    platform::Node* belt = row->AddChild("belt");
    belt->AddAnimator().Play("conveyor");
    belt->animator()->SetSpeed(2.5f);
    belt->AddChild("product")->AddAnimator().Play("product");
    row->AddChild("particle")->AddParticle("shine");
  }
}

// The frame itself; looping animators cost nothing until read.
void BM_TreeFrameOfLoopingParts(benchmark::State& state) {
  platform::Node root("root");
  BuildRows(*root.AddChild("shown"), 10);
  platform::Node* hidden = root.AddChild("hidden");
  BuildRows(*hidden, 10);
  hidden->SetActive(false);
  root.AdvanceParts(1.0f / 60);
  for (auto _ : state) root.AdvanceParts(1.0f / 60);
}
BENCHMARK(BM_TreeFrameOfLoopingParts);

// Reading every shown animator's time, as the renderer does once a painted frame.
void BM_LoopingAnimatorTimesRead(benchmark::State& state) {
  platform::Node root("root");
  platform::Node* shown = root.AddChild("shown");
  BuildRows(*shown, 10);
  root.AdvanceParts(1.0f / 60);
  for (auto _ : state) {
    root.AdvanceParts(1.0f / 60);
    float sum = 0;
    for (const auto& row : shown->children()) sum += row->child(0)->animator()->time();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LoopingAnimatorTimesRead);

}  // namespace
