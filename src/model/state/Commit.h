#pragma once
#include "platform/PreferenceStore.h"

namespace model {

// When what the game wrote reaches the disk. A write that must be durable asks for a commit;
// inside an open group the commit waits for the outermost group to close, so that what a
// purchase pays and what it buys reach the disk in one commit, or neither does.
class Commits {
 public:
  explicit Commits(platform::PreferenceStore& store) : store_(store) {}

  // Makes every write so far durable, unless a group is open. False when the store failed.
  bool Commit();
  void BeginGroup() { ++openGroups_; }
  // The outermost group always commits: writes inside it may carry no commit of their own.
  bool EndGroup();
  bool InGroup() const { return openGroups_ > 0; }

 private:
  platform::PreferenceStore& store_;
  int openGroups_ = 0;
};

}  // namespace model
