#pragma once
#include "platform/BigInteger.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// The tutorial.
// Not placed in the scene yet: instance stays null and callers skip it.
class GuideManager : public platform::Behaviour {
 public:
  static inline GuideManager* instance = nullptr;
  platform::Node* guidePanel = nullptr;
  void ShowGuide(int /*step*/) {}
  void Guide6() {}
  void LockUnGuideBtn(int /*step*/) {}
};
