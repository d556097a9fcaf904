/*
 * Restarts the particle effect on child 0, or on children 0 and 1, skipping whatever is missing.
 */
#include "shell/ResetParticle.h"

void ResetParticle::Reset2Pt() {
  Restart(0);
  Restart(1);
}

void ResetParticle::ResetPt() { Restart(0); }

void ResetParticle::Restart(std::size_t child) {
  if (!self || child >= self->childCount()) return;
  if (platform::ParticleEffect* p = self->child(child)->particle()) p->Restart();
}
