/*
 * Saves the store at once or, while groups are open, when the last one closes.
 */
#include "model/state/Commit.h"

namespace model {

bool Commits::Commit(platform::PreferenceStore& store) const {
  if (openGroups_ > 0) return true;
  return store.Save();
}

bool Commits::EndGroup(platform::PreferenceStore& store) {
  // An unmatched close saves nothing and reports success.
  if (openGroups_ == 0) return true;
  if (--openGroups_ == 0) return Commit(store);
  return true;
}

}  // namespace model
