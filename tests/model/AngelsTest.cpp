#include <gtest/gtest.h>

#include <string>

#include "model/Angels.h"

using platform::BigInteger;

namespace {

BigInteger Big(const std::string& digits) { return *BigInteger::Parse(digits); }

struct FactorCase {
  const char* amount;
  const char* angels;
  int percentage;
  const char* result;
};

const FactorCase kFactors[] = {
    {"7", "10", 2, "8"},                             // 7 × 120 / 100, truncated
    {"7", "0", 2, "7"},                              // no angels: untouched
    {"100", "1", 2, "102"}, {"100", "3", 7, "121"},  // a bought percentage
    {"0", "5", 2, "0"},     {"999999999999999999999", "1000000", 2, "20000999999999999999979999"},
    {"-50", "1", 2, "-51"},
};

// The largest n with n·(a + k1·n/2) ≤ money, a = k1·angels + k2, counted one by one.
void ExpectLargestAffordable(const BigInteger& angels, const BigInteger& money, const BigInteger& n) {
  const BigInteger a = angels * BigInteger(model::kAngelPriceStep) + BigInteger(model::kFirstAngelBase);
  const BigInteger h(model::kAngelPriceStep / 2);
  auto price = [&](const BigInteger& k) { return k * (h * k + a); };
  EXPECT_LE(price(n), money) << angels.ToString() << " " << money.ToString();
  EXPECT_GT(price(n + BigInteger(1)), money) << angels.ToString() << " " << money.ToString();
}

}  // namespace

TEST(AngelFactor, RaisesByTheAngelsPercentageTruncated) {
  for (const FactorCase& c : kFactors) {
    BigInteger plain = Big(c.amount);
    model::ApplyAngelFactor(plain, Big(c.angels), c.percentage);
    EXPECT_EQ(plain.ToString(), c.result) << c.amount << " " << c.angels;
    // The kept factor answers the same, asked once or again.
    model::AngelFactor kept;
    for (int i = 0; i < 2; ++i) {
      BigInteger v = Big(c.amount);
      kept.Apply(v, Big(c.angels), c.percentage);
      EXPECT_EQ(v.ToString(), c.result) << c.amount << " " << c.angels;
    }
  }
}

TEST(AngelFactor, AKeptFactorFollowsTheAngelsAndThePercentage) {
  model::AngelFactor kept;
  BigInteger v(100);
  kept.Apply(v, BigInteger(1), 2);
  EXPECT_EQ(v.ToString(), "102");
  v = BigInteger(100);
  kept.Apply(v, BigInteger(2), 2);
  EXPECT_EQ(v.ToString(), "104");
  v = BigInteger(100);
  kept.Apply(v, BigInteger(2), 5);
  EXPECT_EQ(v.ToString(), "110");
  v = BigInteger(100);
  kept.Apply(v, BigInteger(0), 5);
  EXPECT_EQ(v.ToString(), "100");
}

TEST(AngelFactor, AResultWithinTheCapacityIsExactWhenTheProductIsNot) {
  // amount × factor passes the capacity, amount × factor / 100 does not.
  // A factor of 100 + (−25) × 2 = 50, as a damaged holding gives.
  const BigInteger amount = BigInteger::Max() / BigInteger(2);
  BigInteger plain = amount, kept = amount;
  model::ApplyAngelFactor(plain, BigInteger(-25), 2);
  model::AngelFactor k;
  k.Apply(kept, BigInteger(-25), 2);
  EXPECT_EQ(plain, amount / BigInteger(2));
  EXPECT_EQ(kept, plain);
  // Large angels on a large amount: the split arithmetic agrees with the plain one below the top.
  const BigInteger angels = BigInteger::Pow(BigInteger(10), 40);
  const BigInteger big = BigInteger::Max() / BigInteger::Pow(BigInteger(10), 45);
  BigInteger a = big, b = big;
  model::ApplyAngelFactor(a, angels, 2);
  k.Apply(b, angels, 2);
  EXPECT_EQ(a, big * (angels * BigInteger(2) + BigInteger(100)) / BigInteger(100));
  EXPECT_EQ(b, a);
}

TEST(PendingAngels, TheSquareRootRuleOfTheCashGainedSinceTheLastExchange) {
  struct Case {
    const char *angels, *money, *pending;
  };
  const Case cases[] = {
      {"0", "0", "0"},
      {"0", "734349999999", "0"},
      {"0", "734350000000", "1"},  // the first angel costs k2 + k1 / 2
      {"0", "1000000000000000", "138"},
      {"100", "1000000000000000", "73"},
      {"0", "1000000000000000000", "4581"},
      {"0", "-5", "0"},             // no gain: none
      {"-7", "734350000000", "1"},  // a damaged holding counts as none
  };
  for (const Case& c : cases) {
    const BigInteger n = model::PendingAngels(Big(c.angels), Big(c.money));
    EXPECT_EQ(n.ToString(), c.pending) << c.angels << " " << c.money;
    if (Big(c.money).Sign() > 0)
      ExpectLargestAffordable(Big(c.angels).Sign() < 0 ? BigInteger() : Big(c.angels), Big(c.money), n);
  }
}

TEST(PendingAngels, StaysTheLargestAffordableCountAtEveryScale) {
  for (int angelDigits : {1, 20, 200, 1000, 1900})
    for (int moneyDigits : {13, 30, 400, 1000, 1925}) {
      const BigInteger angels = BigInteger::Pow(BigInteger(7), static_cast<unsigned>(angelDigits * 1.18));
      const BigInteger money = BigInteger::Pow(BigInteger(3), static_cast<unsigned>(moneyDigits * 2.09));
      ExpectLargestAffordable(angels, money, model::PendingAngels(angels, money));
    }
  // At the capacity the count stays a count.
  EXPECT_GE(model::PendingAngels(BigInteger::Max(), BigInteger::Max()).Sign(), 0);
}

// The kept factor splits into hundreds and a rest to divide a shorter number: whatever the
// amount's sign and length and the factor's rest (none included), it agrees with the product
// truncated.
TEST(AngelFactor, TheSplitFactorAgreesWithTheTruncatedProduct) {
  const char* angelsCases[] = {"0", "1", "7", "50", "12345678901234567890123", "-25", "-60"};
  const int percentages[] = {2, 3, 7};
  model::AngelFactor kept;
  for (const char* angels : angelsCases)
    for (int percentage : percentages)
      for (unsigned digits : {1u, 2u, 19u, 20u, 150u, 700u})
        for (int sign : {1, -1})
          for (int64_t offset : {int64_t{0}, int64_t{1}, int64_t{49}, int64_t{99}, int64_t{12345}}) {
            const BigInteger amount = (BigInteger::Pow(7, digits) + BigInteger(offset)) * BigInteger(sign);
            const BigInteger factor = Big(angels) * BigInteger(percentage) + BigInteger(100);
            const BigInteger expected = Big(angels).IsZero() ? amount : amount * factor / BigInteger(100);
            BigInteger v = amount;
            kept.Apply(v, Big(angels), percentage);
            EXPECT_EQ(v, expected) << angels << " " << percentage << " " << amount.ToString();
          }
}
