#pragma once
#include <string>

#include "platform/PreferenceStore.h"

// A saved game whose player the tutorial has already introduced to every feature: no entry
// carries its lock (a locked entry does nothing when tapped). Steps 7 to 14 are the ones that
// lift a feature's lock.
inline void IntroduceFeatures(platform::PreferenceStore& store) {
  for (int step = 7; step <= 14; ++step) store.SetInt("GuideStepSituation" + std::to_string(step), 1);
}
