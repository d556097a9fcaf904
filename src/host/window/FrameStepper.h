#pragma once
#include <algorithm>

#include "scene/Game.h"

namespace app {

// Turns real elapsed time into the game's fixed steps (50 Hz, from an accumulator) and one
// frame. After a stall the game resumes where it was instead of racing to catch up.
class FrameStepper {
 public:
  static constexpr double kMaxFrameTime = 0.25;
  static constexpr int kMaxStepsPerFrame = 13;  // a quarter second of fixed steps, rounded up

  void Step(Game& game, double elapsed) {
    const double dt = std::min(elapsed, kMaxFrameTime);
    accumulator_ += dt;
    int steps = 0;
    while (accumulator_ >= Game::kFixedStep && steps < kMaxStepsPerFrame) {
      game.FixedStep();
      accumulator_ -= Game::kFixedStep;
      ++steps;
    }
    if (steps == kMaxStepsPerFrame) accumulator_ = 0;
    game.Frame(static_cast<float>(dt));
  }
  void Reset() { accumulator_ = 0; }

 private:
  double accumulator_ = 0;
};

}  // namespace app
