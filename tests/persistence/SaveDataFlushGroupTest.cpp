/*
 * Checks when SaveData flushes by comparing the store's save count before and after: writes made
 * while a FlushGroup is alive wait for the outermost one to be destroyed, and a write outside any
 * group is flushed by itself.
 */
#include <gtest/gtest.h>

#include "persistence/PersistenceFixture.h"
#include "persistence/SaveData.h"

namespace {

using SaveDataFlushGroupTest = PersistenceTest;

TEST_F(SaveDataFlushGroupTest, WritesInsideAGroupFlushOnceWhenTheOutermostCloses) {
  const int before = store->saves();
  {
    SaveData::FlushGroup purchase;
    SaveData::SavePlayerMoney("500", 0);  // cash carries no flush of its own
    SaveData::SaveBusinessLevel(0, 2);
    {
      // Its destructor runs first, while the outer group is still open, so it must not flush.
      SaveData::FlushGroup nested;
      SaveData::SavePlayerDia(7);
    }
    EXPECT_EQ(store->saves(), before) << "nothing reaches the disk before the purchase is whole";
  }
  EXPECT_EQ(store->saves(), before + 1);
  EXPECT_EQ(store->unflushedWrites(), 0) << "the unflushed cash spend lands in the same commit";
}

TEST_F(SaveDataFlushGroupTest, WritesOutsideAGroupStillFlushAtOnce) {
  const int before = store->saves();
  SaveData::SavePlayerDia(3);
  EXPECT_EQ(store->saves(), before + 1);
}

}  // namespace
