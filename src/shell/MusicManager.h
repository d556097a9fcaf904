#pragma once
#include "platform/Behaviour.h"

// Music and sound effects.
// Not placed in the scene yet: instance stays null and callers skip it.
class MusicManager : public platform::Behaviour {
 public:
  enum MusicType { achieve = 0, open = 6, close = 4 };
  static inline MusicManager* instance = nullptr;
  void PlayEffect(int /*type*/) {}
};
