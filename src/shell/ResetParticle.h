#pragma once
#include "platform/Behaviour.h"
#include "platform/Node.h"

// Restarts the particle bursts on an object's first children when a reward plays.
class ResetParticle : public platform::Behaviour {
 public:
  explicit ResetParticle(platform::Node* owner) : self(owner) {}

  void Reset2Pt();
  void ResetPt();

  platform::Node* self = nullptr;

 private:
  void Restart(std::size_t child);
};
