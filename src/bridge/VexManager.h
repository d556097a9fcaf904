#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Rewarded-video dispatch: a feature records its request tag, then asks for a video.
// Not placed in the scene yet: instance stays null and callers skip it.
class VexManager : public platform::Behaviour {
 public:
  static inline VexManager* instance = nullptr;
  void ChooseADType(const std::string& /*UITypeAndIndex*/) {}
  void ShowAD() {}
  void Score() {}
};
