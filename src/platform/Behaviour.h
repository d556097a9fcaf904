#pragma once

namespace platform {

// A scene object's hooks, called by the game in scene order.
class Behaviour {
 public:
  virtual ~Behaviour() = default;
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace platform
