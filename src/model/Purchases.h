#pragma once
#include <cstdint>

#include "model/Catalogue.h"
#include "platform/BigInteger.h"

// Whether a purchase of levels may happen, checked at the moment it happens against the
// holding then, whatever the screen showed.
namespace model {

// Buying `count` levels of an opened business for `price`.
inline bool CanBuyLevels(int b, int level, int count, const platform::BigInteger& money,
                         const platform::BigInteger& price) {
  return IsBusiness(b) && level >= 1 && count >= 1 && money >= price;
}

// Opening a locked business: once, and only for its unlock price.
inline bool CanUnlock(int b, int level, const platform::BigInteger& money, int64_t unlockPrice) {
  return IsBusiness(b) && level < 1 && money >= platform::BigInteger(unlockPrice);
}

}  // namespace model
