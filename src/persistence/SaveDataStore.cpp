/*
 * Owns the single typed state over the engine's store and the commits that make writes durable.
 * Writers change the store and call Flush; between BeginGroup and EndGroup the commit waits for
 * the group to close.
 */
#include "persistence/SaveDataStore.h"

#include <memory>

#include "model/state/Commit.h"
#include "persistence/SaveData.h"
#include "platform/Log.h"

namespace savedata {

namespace {
std::unique_ptr<model::GameState> made;
model::Commits commits;
}  // namespace

model::GameState& MakeState() {
  // The old state stops observing its store, if that is still there.
  state = nullptr;
  // The old state goes before the new one is built, so the two never exist side by side.
  made.reset();
  made = std::make_unique<model::GameState>(Store());
  // Each new state needs this forwarding again, since listeners subscribe to SaveData's events and
  // not to the state.
  made->speedChanged.Subscribe([](int b, int multiple) { SaveData::events().speedChanged.Emit(b, multiple); });
  state = made.get();
  return *state;
}

void Flush() {
  // A failure is only logged; callers get no result and carry on.
  if (!commits.Commit(Store())) platform::LogOnce("SaveData flush", "save data: flushing the store failed");
}

void BeginGroup() { commits.BeginGroup(); }

void EndGroup() {
  if (!commits.EndGroup(Store())) platform::LogOnce("SaveData flush", "save data: flushing the store failed");
}

void WriteAmount(std::string_view key, const platform::BigInteger& value) {
  Store().SetAmount(key, value);
  Flush();
}

void ShowTaskHint() { SaveData::events().taskProgress.Emit(); }

}  // namespace savedata

SaveData::Events& SaveData::events() {
  static Events e;
  return e;
}

SaveData::FlushGroup::FlushGroup() { savedata::BeginGroup(); }
// Closing in the destructor ends the group on an early return too.
SaveData::FlushGroup::~FlushGroup() { savedata::EndGroup(); }
