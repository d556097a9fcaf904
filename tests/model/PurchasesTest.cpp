#include <gtest/gtest.h>

#include "model/Catalogue.h"
#include "model/Purchases.h"

using platform::BigInteger;

TEST(Purchases, LevelsAreBoughtOnlyOnAnOpenedBusinessForMoneyCoveringThePrice) {
  struct Case {
    int business, level, count;
    int64_t money, price;
    bool allowed;
  };
  const Case cases[] = {
      {0, 1, 1, 5, 5, true},     // the exact price is enough
      {0, 1, 1, 4, 5, false},    // one short
      {0, 0, 1, 100, 5, false},  // locked: opened by its own purchase
      {0, 7, 0, 100, 5, false},  // nothing offered
      {19, 7, 3, 100, 5, true}, {20, 7, 1, 100, 5, false}, {-1, 7, 1, 100, 5, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model::CanBuyLevels(c.business, c.level, c.count, BigInteger(c.money), BigInteger(c.price)), c.allowed)
        << c.business << " " << c.level << " " << c.count << " " << c.money;
}

TEST(Purchases, ABusinessOpensOnceAndOnlyForItsUnlockPrice) {
  const int64_t price = model::Figures(3).unlockPrice;
  EXPECT_TRUE(model::CanUnlock(3, 0, BigInteger(price), price));
  EXPECT_FALSE(model::CanUnlock(3, 0, BigInteger(price - 1), price));
  EXPECT_FALSE(model::CanUnlock(3, 1, BigInteger(price * 10), price));  // already open
  EXPECT_FALSE(model::CanUnlock(20, 0, BigInteger(price), price));
  // The first business of a map costs nothing.
  EXPECT_TRUE(model::CanUnlock(10, 0, BigInteger(0), model::Figures(10).unlockPrice));
}
