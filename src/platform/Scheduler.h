#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Delayed calls on game time and per-frame routines, both driven by the game's frames.
class Scheduler {
 public:
  // A routine step gets the frame time and returns true when the routine is finished.
  using Routine = std::function<bool(float dt)>;
  using RoutineId = uint64_t;

  // Runs fn once, `seconds` of game time from now (at the first frame at or past that moment).
  void Invoke(std::function<void()> fn, double seconds, std::string name = {});
  // Drops pending delayed calls of that name.
  void CancelInvoke(const std::string& name);

  // Runs the first step at once with the current frame time, then once per frame.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);

  // The game calls BeginFrame before the behaviours' Update and RunDue after it.
  void BeginFrame(float dt);
  void RunDue();
  void Tick(float dt) {
    BeginFrame(dt);
    RunDue();
  }

  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }

 private:
  struct Delayed {
    double due;
    uint64_t order;
    std::string name;
    std::function<void()> fn;
  };
  struct Running {
    RoutineId id;
    Routine step;
  };

  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t nextOrder_ = 0;
  RoutineId nextRoutine_ = 1;
  std::vector<Delayed> delayed_;
  std::vector<Running> routines_;
  std::vector<Running> started_;  // begun during a tick, resumed from the next frame on
  bool ticking_ = false;
};

}  // namespace platform
