/*
 * Folds the minimised and background flags into one paused state, calling pause or resume only
 * when it flips.
 */
#include "host/window/Lifecycle.h"

namespace app {

void Lifecycle::Apply() {
  const bool want = minimised_ || background_;
  if (want == paused_) return;
  paused_ = want;
  const auto& hook = want ? hooks_.pause : hooks_.resume;
  if (hook) hook();
}

void Lifecycle::EnterBackground() {
  const bool already = background_;
  background_ = true;
  Apply();
  // Saves after the pause, and once even if entry is signalled twice.
  if (!already && hooks_.persist) hooks_.persist();
}

void Lifecycle::EnterForeground() {
  background_ = false;
  Apply();
}

}  // namespace app
