#pragma once

namespace platform {

// A scene object's hooks, called by the game in scene order.
//
// The per-frame hooks of the base do nothing but note that they were reached: the game then
// leaves that object out of its frames (or fixed steps), so only objects that override Update
// or FixedUpdate cost anything per frame, however many labels and screens exist. An override
// therefore never calls the base hook.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) { idleUpdate_ = true; }
  virtual void FixedUpdate() { idleFixedUpdate_ = true; }
  bool idleUpdate() const { return idleUpdate_; }
  bool idleFixedUpdate() const { return idleFixedUpdate_; }
  virtual void OnEnable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  bool idleUpdate_ = false;
  bool idleFixedUpdate_ = false;
};

}  // namespace platform
