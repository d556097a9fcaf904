/*
 * Checks that nested groups hold back a commit until the outermost one closes, and that a commit
 * outside any group saves at once.
 */
#include <gtest/gtest.h>

#include "model/state/Commit.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

TEST(Commits, AGroupCommitsOnceWhenTheOutermostCloses) {
  platform::MemoryPreferenceStore store;
  model::Commits commits;
  commits.BeginGroup();
  commits.BeginGroup();
  // Inside a group the commit still answers true, although the save is only deferred.
  EXPECT_TRUE(commits.Commit(store));
  EXPECT_EQ(store.saves(), 0) << "inside a group nothing reaches the disk";
  commits.EndGroup(store);
  EXPECT_EQ(store.saves(), 0);
  commits.EndGroup(store);
  EXPECT_EQ(store.saves(), 1);
  EXPECT_FALSE(commits.InGroup());
  commits.EndGroup(store);
  EXPECT_EQ(store.saves(), 1) << "closing a group that is not open commits nothing";
  commits.Commit(store);
  EXPECT_EQ(store.saves(), 2);
}

}  // namespace
