/*
 * Runs delayed calls and per-frame routines on a clock that BeginFrame moves on; RunDue relies on
 * that time and step, so BeginFrame comes first in a frame.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace platform {

void Scheduler::Invoke(std::function<void()> fn, double seconds, std::string name) {
  delayed_.push_back({time_ + std::max(0.0, seconds), nextOrder_++, std::move(name), std::move(fn)});
}

void Scheduler::CancelInvoke(const std::string& name) {
  std::erase_if(delayed_, [&](const Delayed& d) { return d.name == name; });
}

Scheduler::RoutineId Scheduler::StartRoutine(Routine routine) {
  const RoutineId id = nextRoutine_++;
  // The first step runs at once; a routine that finishes in it is never stored.
  if (routine(deltaTime_)) return id;
  (ticking_ ? started_ : routines_).push_back({id, std::move(routine)});
  return id;
}

void Scheduler::StopRoutine(RoutineId id) {
  // Only emptied, as RunDue may be walking this list; it drops empty entries afterwards.
  for (auto& r : routines_)
    if (r.id == id) r.step = nullptr;
  std::erase_if(started_, [id](const Running& r) { return r.id == id; });
}

void Scheduler::BeginFrame(float dt) {
  deltaTime_ = dt;
  time_ += dt;
}

void Scheduler::RunDue() {
  ticking_ = true;

  // Delayed calls due by now, earliest first; calls they schedule wait for a later frame.
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->due <= time_ + 1e-9) {
      // Taken out before any runs, so a call may schedule others; CancelInvoke no longer reaches
      // those taken.
      due.push_back(std::move(*it));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Delayed& a, const Delayed& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (auto& d : due) d.fn();

  for (auto& routine : routines_) {
    if (routine.step && routine.step(deltaTime_)) routine.step = nullptr;
  }
  std::erase_if(routines_, [](const Running& r) { return !r.step; });
  // Their first step has already run, so they wait for the next RunDue.
  for (auto& r : started_) routines_.push_back(std::move(r));
  started_.clear();
  ticking_ = false;
}

}  // namespace platform
