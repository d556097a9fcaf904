/*
 * Keeps a copy in memory of the game's stored values, so that ordinary reads don't go to the
 * store. One static table ties each storage key to the field it feeds: the constructor loads every
 * field through it, and a write reported by key reloads that field alone. Setters write to the
 * store under a WritingAs guard, then bring the copy up to date themselves, and some emit a change
 * signal last. Getters given an index outside the known ranges read the store directly instead of
 * the copy.
 */
#include "model/state/GameState.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace model {

using platform::BigInteger;
using stored::Key;

namespace {

using stored::AngelMultipleKey;
using stored::CountdownKey;
using stored::GuideKey;
using stored::LayerKey;
using stored::ManagerKey;
std::string BusinessKey(int b) { return stored::LevelKey(b); }
std::string ProfitKey(int b, bool permanent) { return stored::ProfitMultipleKey(b, permanent); }
std::string SpeedKey(int b, bool permanent) { return stored::SpeedMultipleKey(b, permanent); }
constexpr const char* kNowTypeKey = "NowType";
constexpr const char* kMusicEffectKey = "MusicEffectState";
constexpr const char* kPlayedUntil = "PlayedUntil";

// The is_transparent tag, together with std::equal_to<> in the map, lets Find search with a
// string_view without building a std::string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

std::string GameState::HoldingKey(HoldingOf which, int t) {
  // Indexed by the enum's numeric value, so the order here must follow that of HoldingOf. The same
  // goes for BoostEnd in BoostEndBase.
  static constexpr std::array<const char*, 4> kBases{"PlayerMoney", "PlayerCareerMoney", "PlayerAngelMoney",
                                                     "PlayerAngel"};
  return Key(kBases[static_cast<std::size_t>(which)], t);
}

const char* GameState::BoostEndBase(BoostEnd which) {
  static constexpr std::array<const char*, 3> kBases{"BusinessProfitTime", "BusinessSpeedTime",
                                                     "BusinessHalfPriceTime"};
  return kBases[static_cast<std::size_t>(which)];
}

// Every value the state keeps, and the keys it is stored under, listed once: a write by
// someone else is looked up by its key, and a load goes through the values.
struct GameState::Fields {
  // Several keys can lead to one value, as the parts of a date do, while the vector below lists
  // each value once so that LoadAll reads it once.
  std::unordered_map<std::string, FieldRef, KeyHash, std::equal_to<>> byKey;
  std::vector<FieldRef> all;
};

const GameState::Fields& GameState::AllFields() {
  // Built on first use and shared by every GameState. The entries hold only a field and its
  // indexes, nothing that belongs to a particular store.
  static const Fields fields = [] {
    Fields k;
    const auto field = [&k](Field f, int i, int j) {
      // Both indexes are narrowed to uint8_t, so an index above 255 would wrap round and point at
      // another entry.
      k.all.push_back(FieldRef{f, static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
      return k.all.back();
    };
    const auto add = [&k, &field](std::string name, Field f, int i, int j = 0) {
      k.byKey.emplace(std::move(name), field(f, i, j));
    };
    const auto addDate = [&k, &field](const std::string& prefix, Field f, int i, int j = 0) {
      const FieldRef ref = field(f, i, j);
      // Each part's key maps to the same entry, so a write to any one part reloads the whole date.
      for (std::string_view part : stored::kDateParts) k.byKey.emplace(prefix + std::string(part), ref);
    };
    for (int b = 0; b < kBusinesses; ++b) {
      add(BusinessKey(b), Field::kLevel, b);
      for (int id = 0; id < 3; ++id) add(ManagerKey(b, id), Field::kManager, b, id);
      add(ProfitKey(b, true), Field::kProfitPermanent, b);
      add(ProfitKey(b, false), Field::kProfitTemporary, b);
      add(SpeedKey(b, true), Field::kSpeedPermanent, b);
      add(SpeedKey(b, false), Field::kSpeedTemporary, b);
      add(CountdownKey(b), Field::kCountdown, b);
    }
    for (int track = 0; track < kTracks; ++track) add(LayerKey(track), Field::kLayer, track);
    for (int t = 0; t < kMaps; ++t) {
      // The map goes in i and the holding in j. Load unpacks the indexes by field, so a change of
      // order here needs the same change there.
      for (int h = 0; h < 4; ++h) add(HoldingKey(static_cast<HoldingOf>(h), t), Field::kHolding, t, h);
      add(AngelMultipleKey(t), Field::kAngelMultiple, t);
      for (int w = 0; w < 3; ++w) addDate(Key(BoostEndBase(static_cast<BoostEnd>(w)), t), Field::kBoostEnd, t, w);
      for (int i = 0; i < kUpgradeRows; ++i) {
        // Here i is the upgrade row and j the map, the other way round from holdings and boost
        // ends.
        add(stored::UpgradeBoughtKey(0, i, t), Field::kMoneyUpgrade, i, t);
        add(stored::UpgradeBoughtKey(1, i, t), Field::kAngelUpgrade, i, t);
      }
    }
    add(kNowTypeKey, Field::kNowType, 0);
    add(kMusicEffectKey, Field::kMusicEffect, 0);
    for (int step = 0; step < kGuideSteps; ++step) add(GuideKey(step), Field::kGuideStep, step);
    addDate(kPlayedUntil, Field::kPlayedUntil, 0);
    return k;
  }();
  return fields;
}

// Gives null for a key the state doesn't keep. Other results point into the static table and stay
// valid, as it doesn't change once built.
const GameState::FieldRef* GameState::Find(std::string_view key) {
  const auto& byKey = AllFields().byKey;
  const auto it = byKey.find(key);
  return it == byKey.end() ? nullptr : &it->second;
}

// Loading comes before observing, so the copy is complete by the time the first outside write is
// reported.
GameState::GameState(platform::PreferenceStore& store) : store_(store) {
  LoadAll();
  store_.Observe(*this);
}

GameState::~GameState() {
  // When attached_ is false the destructor leaves the store alone.
  if (attached_) store_.StopObserving(*this);
}

// Keys the state doesn't keep are ignored. Load emits no change signals, so a value reloaded here
// alters the copy without telling the listeners of levelChanged, speedChanged or cashChanged.
void GameState::ValueWritten(std::string_view key) {
  if (const FieldRef* f = Find(key)) Load(*f);
}

void GameState::LoadAll() {
  for (const FieldRef& f : AllFields().all) Load(f);
}

// Each value read as the game reads it: clamped into range, damage logged and read as its default.
void GameState::Load(const FieldRef& f) {
  const int i = f.i, j = f.j;
  // Null when i lies beyond the businesses, which an upgrade row or a track may do. Only the cases
  // whose i is a business may use b.
  BusinessState* b = InRange(i, kBusinesses) ? &businesses_[Index(i)] : nullptr;
  switch (f.field) {
    case Field::kLevel:
      // Businesses 0 and 10 default to level 1 and so start open. The others default to 0, which
      // CanUnlock treats as locked.
      b->level = stored::ReadInt(store_, BusinessKey(i), i == 0 || i == 10 ? 1 : 0, 0, kMaxLevel);
      break;
    case Field::kManager:
      b->managers[Index(j)] = stored::ReadFlag(store_, ManagerKey(i, j), 0);
      // A duplicate of managers[0] that must change along with it, here and in SetManager.
      automated_[Index(i)] = b->managers[0] >= 1;
      break;
    case Field::kProfitPermanent:
      b->profitPermanent = stored::ReadMultiple(store_, ProfitKey(i, true));
      break;
    case Field::kProfitTemporary:
      b->profitTemporary = stored::ReadMultiple(store_, ProfitKey(i, false));
      break;
    case Field::kSpeedPermanent:
      b->speedPermanent = stored::SpeedMultiple(store_.GetInt(SpeedKey(i, true), 1));
      break;
    case Field::kSpeedTemporary:
      b->speedTemporary = stored::SpeedMultiple(store_.GetInt(SpeedKey(i, false), 1));
      break;
    case Field::kCountdown:
      // Kept as stored, without clamping, because SetCountdown compares new values with it to
      // decide whether a write is needed. Countdown clamps on the way out.
      b->countdownStored = store_.GetFloat(CountdownKey(i), 0.0f);
      break;
    case Field::kLayer:
      // OwnTrackReached returns a negative layer as it is, so one is raised to 0 before it gets
      // that far.
      layers_[Index(i)] = std::max(store_.GetInt(LayerKey(i), 0), 0);
      break;
    case Field::kHolding:
      LoadHolding(static_cast<HoldingOf>(j), i);
      break;
    case Field::kAngelMultiple:
      maps_[Index(i)].angelMultiple = stored::ReadCount(store_, AngelMultipleKey(i), 2);
      break;
    case Field::kBoostEnd: {
      StoredMoment& m = maps_[Index(i)].boostEnds[Index(j)];
      // Cleared first so that nothing of the previous date survives the read. The seconds are then
      // worked out from t whatever the state says, so the state tells whether they mean a real
      // date.
      m = {};
      m.state = stored::ReadDate(store_, Key(BoostEndBase(static_cast<BoostEnd>(j)), i), m.t);
      m.seconds = platform::CivilSeconds(m.t);
      break;
    }
    case Field::kMoneyUpgrade:
      maps_[Index(j)].moneyUpgradeBought[Index(i)] =
          stored::ReadFlag(store_, Key("MoneyUpgradeUnlockSituation", i, j), 0);
      break;
    case Field::kAngelUpgrade:
      maps_[Index(j)].angelUpgradeBought[Index(i)] =
          stored::ReadFlag(store_, Key("AngelUpgradeUnlockSituation", i, j), 0);
      break;
    case Field::kNowType:
      nowType_ = stored::ReadFlag(store_, kNowTypeKey, 0);
      break;
    case Field::kMusicEffect:
      musicEffectState_ = store_.GetInt(kMusicEffectKey, 1);
      break;
    case Field::kGuideStep:
      guideSteps_[Index(i)] = stored::ReadFlag(store_, GuideKey(i), 0);
      break;
    case Field::kPlayedUntil: {
      platform::LocalDateTime t;
      // Only a valid date is kept. Any other result becomes a default LocalDateTime, the same
      // value SetPlayedUntil keeps for an invalid date.
      playedUntil_ =
          stored::ReadDate(store_, kPlayedUntil, t) == stored::StoredDate::kValid ? t : platform::LocalDateTime{};
      break;
    }
  }
}

int GameState::Level(int b) const {
  if (InRange(b, kBusinesses)) return businesses_[Index(b)].level;
  return stored::ReadInt(store_, BusinessKey(b), 0, 0, kMaxLevel);
}

int GameState::Manager(int b, int id) const {
  if (InRange(b, kBusinesses) && InRange(id, 3)) return businesses_[Index(b)].managers[Index(id)];
  return stored::ReadFlag(store_, ManagerKey(b, id), 0);
}

const BigInteger& GameState::ProfitMultiple(int b, bool permanent) const {
  if (InRange(b, kBusinesses)) {
    const BusinessState& s = businesses_[Index(b)];
    return permanent ? s.profitPermanent : s.profitTemporary;
  }
  // All calls outside the range share this one spare value, so the next such call overwrites what
  // an earlier returned reference shows. Copy the result if two are needed together.
  return spareMultiple_ = stored::ReadMultiple(store_, ProfitKey(b, permanent));
}

int GameState::SpeedMultiple(int b, bool permanent) const {
  if (InRange(b, kBusinesses) && permanent) return businesses_[Index(b)].speedPermanent;
  if (InRange(b, kBusinesses)) return businesses_[Index(b)].speedTemporary;
  return stored::SpeedMultiple(store_.GetInt(SpeedKey(b, permanent), 1));
}

float GameState::Countdown(int b) const {
  if (InRange(b, kBusinesses))
    return stored::ClampSeconds(businesses_[Index(b)].countdownStored, stored::kLongestCountdown);
  return stored::ReadSeconds(store_, CountdownKey(b), stored::kLongestCountdown);
}

int GameState::TrackLayer(int track) const {
  if (InRange(track, kTracks)) return layers_[Index(track)];
  return std::max(store_.GetInt(LayerKey(track), 0), 0);
}

const Holding& GameState::HoldingIn(HoldingOf which, int t) const {
  if (InRange(t, kMaps)) return maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  // One spare slot serves every unknown map and kind of holding, so a reference from here holds
  // good only until the next such call. Text that doesn't parse gives a value of zero.
  spareHolding_.text = stored::ReadHoldingText(store_, HoldingKey(which, t));
  spareHolding_.textKnown = true;
  spareHolding_.value = BigInteger::Parse(spareHolding_.text).value_or(BigInteger());
  return spareHolding_;
}

int GameState::AngelMultiple(int t) const {
  if (InRange(t, kMaps)) return maps_[Index(t)].angelMultiple;
  return stored::ReadCount(store_, AngelMultipleKey(t), 2);
}

int GameState::UpgradeBought(int list, int i, int t) const {
  // List 0 means the money upgrades and any other number the angel upgrades. The map is picked
  // first, then the row.
  if (InRange(t, kMaps) && InRange(i, kUpgradeRows))
    return (list == 0 ? maps_[Index(t)].moneyUpgradeBought : maps_[Index(t)].angelUpgradeBought)[Index(i)];
  return stored::ReadFlag(store_, stored::UpgradeBoughtKey(list, i, t), 0);
}

int GameState::GuideStep(int step) const {
  if (InRange(step, kGuideSteps)) return guideSteps_[Index(step)];
  return stored::ReadFlag(store_, GuideKey(step), 0);
}

void GameState::LoadHolding(HoldingOf which, int t) {
  Holding& h = maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  const std::string key = HoldingKey(which, t);
  std::string text = stored::ReadHoldingText(store_, key);
  // A text equal to the one kept needs no parse.
  if (h.textKnown && text == h.text) return;
  // Parsing has to come before the move below, which gives the text away. Text that doesn't parse
  // counts as zero, but is still remembered, so the same damaged text isn't parsed again.
  h.value = BigInteger::Parse(text).value_or(BigInteger());
  h.text = std::move(text);
  h.textKnown = true;
}

// The guard ends on return, before a setter emits its signal, so it doesn't cover writes that
// listeners make in response. Updating the copy is left to the caller.
void GameState::WriteInt(std::string_view key, int value) {
  const platform::PreferenceStore::WritingAs self(store_, *this);
  store_.SetInt(key, value);
}

void GameState::SetLevel(int b, int level) {
  // Outside the range only the store is written, with no copy to update and no signal. Most
  // setters below begin the same way.
  if (!InRange(b, kBusinesses)) return store_.SetInt(BusinessKey(b), level);
  // The store receives the number as given, while the copy is clamped to the range Load uses, so a
  // later reload gives the same level.
  WriteInt(BusinessKey(b), level);
  businesses_[Index(b)].level = std::clamp(level, 0, kMaxLevel);
  // Emitted after the copy has changed, so a listener that calls Level sees the new value. It is
  // emitted even when the level stays the same.
  levelChanged.Emit(b);
}

void GameState::SetManager(int b, int id, int state) {
  if (!InRange(b, kBusinesses) || !InRange(id, 3)) return store_.SetInt(ManagerKey(b, id), state);
  WriteInt(ManagerKey(b, id), state);
  businesses_[Index(b)].managers[Index(id)] = std::clamp(state, 0, 1);
  automated_[Index(b)] = businesses_[Index(b)].managers[0] >= 1;
}

void GameState::SetProfitMultiple(int b, bool permanent, const BigInteger& multiple) {
  if (!InRange(b, kBusinesses)) return store_.SetAmount(ProfitKey(b, permanent), multiple);
  {
    // The inner block ends the guard as soon as the amount is written.
    const platform::PreferenceStore::WritingAs self(store_, *this);
    store_.SetAmount(ProfitKey(b, permanent), multiple);
  }
  (permanent ? businesses_[Index(b)].profitPermanent : businesses_[Index(b)].profitTemporary) =
      stored::AsMultiple(multiple);
}

void GameState::SetSpeedPermanent(int b, int multiple) {
  if (!InRange(b, kBusinesses)) return store_.SetInt(SpeedKey(b, true), multiple);
  WriteInt(SpeedKey(b, true), multiple);
  businesses_[Index(b)].speedPermanent = stored::SpeedMultiple(multiple);
}

void GameState::SetSpeedTemporary(int b, int multiple) {
  if (!InRange(b, kBusinesses)) return store_.SetInt(SpeedKey(b, false), multiple);
  WriteInt(SpeedKey(b, false), multiple);
  businesses_[Index(b)].speedTemporary = stored::SpeedMultiple(multiple);
  // Listeners receive the multiple as passed in, which can differ from the adjusted one that
  // SpeedMultiple returns.
  speedChanged.Emit(b, multiple);
}

void GameState::SetCountdown(int b, float seconds) {
  if (!InRange(b, kBusinesses)) return store_.SetFloat(CountdownKey(b), seconds);
  // The keys are built once, so later calls make no strings.
  static const std::array<std::string, kBusinesses> keys = [] {
    std::array<std::string, kBusinesses> k;
    for (int i = 0; i < kBusinesses; ++i) k[Index(i)] = CountdownKey(i);
    return k;
  }();
  float& kept = businesses_[Index(b)].countdownStored;
  // An absent countdown reads as 0 all the same.
  if (kept == seconds) return;
  const platform::PreferenceStore::WritingAs self(store_, *this);
  store_.SetFloat(keys[Index(b)], seconds);
  kept = seconds;
}

void GameState::SetTrackLayer(int track, int layer) {
  if (!InRange(track, kTracks)) return store_.SetInt(LayerKey(track), layer);
  WriteInt(LayerKey(track), layer);
  layers_[Index(track)] = std::max(layer, 0);
}

void GameState::SetNowType(int t) {
  WriteInt(kNowTypeKey, t);
  nowType_ = std::clamp(t, 0, 1);
}

void GameState::SetAngelMultiple(int t, int multiple) {
  if (!InRange(t, kMaps)) return store_.SetInt(AngelMultipleKey(t), multiple);
  WriteInt(AngelMultipleKey(t), multiple);
  maps_[Index(t)].angelMultiple = std::max(multiple, 0);
}

void GameState::SetGuideStep(int step, int situation) {
  if (!InRange(step, kGuideSteps)) return store_.SetInt(GuideKey(step), situation);
  WriteInt(GuideKey(step), situation);
  guideSteps_[Index(step)] = std::clamp(situation, 0, 1);
}

// Never stored below zero, whatever the caller worked out.
void GameState::SetHolding(HoldingOf which, int t, const BigInteger& value) {
  // Static, so that the reference below can bind to either number without copying one.
  static const BigInteger kZero;
  const BigInteger& kept = value.Sign() >= 0 ? value : kZero;
  if (!InRange(t, kMaps)) return store_.SetAmount(HoldingKey(which, t), kept);
  Holding& h = maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  h.value = kept;
  WriteHolding(which, t, h);
}

void GameState::AddToHolding(HoldingOf which, int t, const BigInteger& gain) {
  // Unlike SetHolding, this drops the call altogether for an unknown map, and a gain of zero or
  // less causes neither a write nor a signal.
  if (!InRange(t, kMaps) || gain.Sign() <= 0) return;
  Holding& h = maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  h.value += gain;
  WriteHolding(which, t, h);
}

// The store is given the number: its text is written when someone reads or saves it.
void GameState::WriteHolding(HoldingOf which, int t, Holding& h) {
  static const std::array<std::array<std::string, kMaps>, 4> keys = [] {
    std::array<std::array<std::string, kMaps>, 4> k;
    for (int w = 0; w < 4; ++w)
      for (int m = 0; m < kMaps; ++m) k[Index(w)][Index(m)] = HoldingKey(static_cast<HoldingOf>(w), m);
    return k;
  }();
  // The kept text belongs to the old value. Say it is "100" and a gain makes the value 150: if
  // someone else then writes "100" back, LoadHolding would find equal texts, skip the parse and
  // stay at 150.
  h.textKnown = false;
  {
    const platform::PreferenceStore::WritingAs self(store_, *this);
    store_.SetAmount(keys[static_cast<std::size_t>(which)][Index(t)], h.value);
  }
  // Comes after the guard has ended and the value is in place, so listeners can read the new money
  // and write on their own account. The other three holdings change without a signal.
  if (which == HoldingOf::kMoney) cashChanged.Emit(t);
}

void GameState::SetPlayedUntil(const platform::DateArray& a) {
  {
    // One guard spans the writing of the whole date.
    const platform::PreferenceStore::WritingAs self(store_, *this);
    stored::WriteDate(store_, kPlayedUntil, a);
  }
  const platform::LocalDateTime t = platform::FromArray(a);
  // An invalid date is still written to the store as given, but the copy falls back to the
  // default, as it does in Load.
  playedUntil_ = stored::IsValid(t) ? t : platform::LocalDateTime{};
}

}  // namespace model
