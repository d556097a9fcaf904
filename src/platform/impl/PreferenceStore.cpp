/*
 * Tells registered observers, oldest first, when all values were replaced and when the store goes
 * away.
 */
#include "platform/PreferenceStore.h"

#include <algorithm>

namespace platform {

PreferenceStore::~PreferenceStore() {
  // Copied: an observer may stop observing as it is told.
  const std::vector<StoreObserver*> observers = observers_;
  // Derived parts are already destroyed here, so an observer must not use the store's values.
  for (StoreObserver* o : observers) o->StoreClosing();
}

bool PreferenceStore::ReplaceAll(const PreferenceMap& values, std::string& keptAs) {
  if (!PutAll(values, keptAs)) return false;
  const std::vector<StoreObserver*> observers = observers_;
  for (StoreObserver* o : observers) o->AllValuesReplaced();
  return true;
}

void PreferenceStore::Observe(StoreObserver& observer) {
  // Kept by address, not owned; one added twice is told once.
  if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) observers_.push_back(&observer);
}

void PreferenceStore::StopObserving(StoreObserver& observer) { std::erase(observers_, &observer); }

}  // namespace platform
