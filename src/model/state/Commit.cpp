#include "model/state/Commit.h"

namespace model {

bool Commits::Commit() {
  if (openGroups_ > 0) return true;
  return store_.Save();
}

bool Commits::EndGroup() {
  if (openGroups_ == 0) return true;
  if (--openGroups_ == 0) return Commit();
  return true;
}

}  // namespace model
