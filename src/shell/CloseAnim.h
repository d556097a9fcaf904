#pragma once
#include "platform/Behaviour.h"
#include "platform/Node.h"

// End-of-animation hooks of a closing panel: hide it and hand over to what comes next.
class CloseAnim : public platform::Behaviour {
 public:
  explicit CloseAnim(platform::Node* panel) : self(panel) {}

  // Hides the object; after the first angel reset the fly-angel panel opens the last
  // tutorial step. Plays the reset sound.
  void Close();
  void CloseAchieveAnim();
  void UFO();
  // The collected-money animation of the offline panel: on to the sign-in gift.
  void GetOffLineMoney();

  platform::Node* self = nullptr;
};
