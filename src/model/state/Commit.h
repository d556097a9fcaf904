#pragma once
#include "platform/PreferenceStore.h"

namespace model {

// When what the game wrote reaches the disk. A write that must be durable asks for a commit;
// inside an open group the commit waits for the outermost group to close, so that what a
// purchase pays and what it buys reach the disk in one commit, or neither does. The groups
// belong to the game, not to a store: they stay open across a store put in place.
class Commits {
 public:
  // Makes every write so far to `store` durable, unless a group is open. False when it failed.
  bool Commit(platform::PreferenceStore& store) const;
  void BeginGroup() { ++openGroups_; }
  // The outermost group always commits: writes inside it may carry no commit of their own.
  bool EndGroup(platform::PreferenceStore& store);
  bool InGroup() const { return openGroups_ > 0; }

 private:
  int openGroups_ = 0;
};

}  // namespace model
