#include "model/state/GameState.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/DecimalText.h"

namespace model {

using platform::BigInteger;
using stored::Key;

namespace {

constexpr float kLongestCountdown = 86400.0f;  // longer than any cycle: a countdown beyond it is damage

std::string BusinessKey(int b) { return Key("business", b); }
std::string ManagerKey(int b, int id) { return Key("business", b, "id", id); }
std::string ProfitKey(int b, bool permanent) {
  return Key("business", b, permanent ? "ProfitMultiplePermanent" : "ProfitMultipleTemporary");
}
std::string SpeedKey(int b, bool permanent) {
  return Key("business", b, permanent ? "SpeedMultiplePermanent" : "SpeedMultipleTemporary");
}
std::string CountdownKey(int b) { return Key("BusinessProductLastTime", b); }
std::string LayerKey(int track) { return Key("BusinessLevelLayer", track); }
std::string AngelMultipleKey(int t) { return Key("AngelMultiple", t); }
std::string GuideKey(int step) { return Key("GuideStepSituation", step); }
constexpr const char* kNowTypeKey = "NowType";
constexpr const char* kPlayedUntil = "PlayedUntil";

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

std::string GameState::HoldingKey(HoldingOf which, int t) {
  static constexpr std::array<const char*, 4> kBases{"PlayerMoney", "PlayerCareerMoney", "PlayerAngelMoney",
                                                     "PlayerAngel"};
  return Key(kBases[static_cast<std::size_t>(which)], t);
}

const char* GameState::BoostEndBase(BoostEnd which) {
  static constexpr std::array<const char*, 3> kBases{"BusinessProfitTime", "BusinessSpeedTime",
                                                     "BusinessHalfPriceTime"};
  return kBases[static_cast<std::size_t>(which)];
}

// Every key the state keeps, built once: a write by someone else is looked up here.
const GameState::FieldRef* GameState::Find(std::string_view key) {
  using Index = std::unordered_map<std::string, FieldRef, KeyHash, std::equal_to<>>;
  static const Index index = [] {
    Index k;
    const auto add = [&k](std::string name, Field f, int i, int j = 0) {
      k.emplace(std::move(name), FieldRef{f, static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
    };
    const auto addDate = [&add](const std::string& prefix, Field f, int i, int j = 0) {
      for (std::string_view part : stored::kDateParts) add(prefix + std::string(part), f, i, j);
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
      for (int h = 0; h < 4; ++h) add(HoldingKey(static_cast<HoldingOf>(h), t), Field::kHolding, t, h);
      add(AngelMultipleKey(t), Field::kAngelMultiple, t);
      for (int w = 0; w < 3; ++w) addDate(Key(BoostEndBase(static_cast<BoostEnd>(w)), t), Field::kBoostEnd, t, w);
      for (int i = 0; i < kUpgradeRows; ++i) {
        add(Key("MoneyUpgradeUnlockSituation", i, t), Field::kMoneyUpgrade, i, t);
        add(Key("AngelUpgradeUnlockSituation", i, t), Field::kAngelUpgrade, i, t);
      }
    }
    add(kNowTypeKey, Field::kNowType, 0);
    for (int step = 0; step < kGuideSteps; ++step) add(GuideKey(step), Field::kGuideStep, step);
    addDate(kPlayedUntil, Field::kPlayedUntil, 0);
    return k;
  }();
  const auto it = index.find(key);
  return it == index.end() ? nullptr : &it->second;
}

GameState::GameState(platform::PreferenceStore& store) : store_(store), commits_(store) {
  LoadAll();
  store_.Observe(*this);
}

GameState::~GameState() {
  if (attached_) store_.StopObserving(*this);
}

void GameState::ValueWritten(std::string_view key) {
  if (const FieldRef* f = Find(key)) Load(*f);
}

void GameState::LoadAll() {
  for (int b = 0; b < kBusinesses; ++b) {
    for (Field f : {Field::kLevel, Field::kProfitPermanent, Field::kProfitTemporary, Field::kSpeedPermanent,
                    Field::kSpeedTemporary, Field::kCountdown})
      Load({f, static_cast<uint8_t>(b)});
    for (int id = 0; id < 3; ++id) Load({Field::kManager, static_cast<uint8_t>(b), static_cast<uint8_t>(id)});
  }
  for (int track = 0; track < kTracks; ++track) Load({Field::kLayer, static_cast<uint8_t>(track)});
  for (int t = 0; t < kMaps; ++t) {
    const auto m = static_cast<uint8_t>(t);
    for (int h = 0; h < 4; ++h) Load({Field::kHolding, m, static_cast<uint8_t>(h)});
    Load({Field::kAngelMultiple, m});
    for (int w = 0; w < 3; ++w) Load({Field::kBoostEnd, m, static_cast<uint8_t>(w)});
    for (int i = 0; i < kUpgradeRows; ++i) {
      Load({Field::kMoneyUpgrade, static_cast<uint8_t>(i), m});
      Load({Field::kAngelUpgrade, static_cast<uint8_t>(i), m});
    }
  }
  Load({Field::kNowType});
  for (int step = 0; step < kGuideSteps; ++step) Load({Field::kGuideStep, static_cast<uint8_t>(step)});
  Load({Field::kPlayedUntil});
}

// Each value read as the game reads it: clamped into range, damage logged and read as its default.
void GameState::Load(const FieldRef& f) {
  const int i = f.i, j = f.j;
  BusinessState* b = InRange(i, kBusinesses) ? &businesses_[Index(i)] : nullptr;
  switch (f.field) {
    case Field::kLevel:
      b->level = stored::ReadInt(store_, BusinessKey(i), i == 0 || i == 10 ? 1 : 0, 0, kMaxLevel);
      break;
    case Field::kManager:
      b->managers[Index(j)] = stored::ReadFlag(store_, ManagerKey(i, j), 0);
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
      b->countdownStored = store_.GetFloat(CountdownKey(i), 0.0f);
      break;
    case Field::kLayer:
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
    case Field::kGuideStep:
      guideSteps_[Index(i)] = stored::ReadFlag(store_, GuideKey(i), 0);
      break;
    case Field::kPlayedUntil: {
      platform::LocalDateTime t;
      playedUntil_ =
          stored::ReadDate(store_, kPlayedUntil, t) == stored::StoredDate::kValid ? t : platform::LocalDateTime{};
      break;
    }
  }
}

void GameState::LoadHolding(HoldingOf which, int t) {
  Holding& h = maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  const std::string key = HoldingKey(which, t);
  // A text equal to the one kept needs no parse.
  if (store_.GetString(key, "0") == h.text && !h.text.empty()) return;
  h.text = stored::ReadHoldingText(store_, key);
  h.value = BigInteger::Parse(h.text).value_or(BigInteger());
  h.plain = platform::IsPlainDecimal(h.text);
}

void GameState::WriteInt(std::string_view key, int value) {
  const platform::PreferenceStore::WritingAs self(store_, *this);
  store_.SetInt(key, value);
}

void GameState::SetLevel(int b, int level) {
  if (!InRange(b, kBusinesses)) return store_.SetInt(BusinessKey(b), level);
  WriteInt(BusinessKey(b), level);
  businesses_[Index(b)].level = std::clamp(level, 0, kMaxLevel);
  levelChanged.Emit(b);
}

void GameState::SetManager(int b, int id, int state) {
  if (!InRange(b, kBusinesses) || !InRange(id, 3)) return store_.SetInt(ManagerKey(b, id), state);
  WriteInt(ManagerKey(b, id), state);
  businesses_[Index(b)].managers[Index(id)] = std::clamp(state, 0, 1);
  automated_[Index(b)] = businesses_[Index(b)].managers[0] >= 1;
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
  speedChanged.Emit(b, multiple);
}

void GameState::SetCountdown(int b, float seconds) {
  if (!InRange(b, kBusinesses)) return store_.SetFloat(CountdownKey(b), seconds);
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
  if (!InRange(t, kMaps)) {
    std::string text = "0";
    if (value.Sign() > 0) value.ToString().swap(text);
    return store_.SetString(HoldingKey(which, t), text);
  }
  Holding& h = maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  h.text.clear();
  if (value.Sign() >= 0) {
    value.AppendTo(h.text);
    h.value = value;
  } else {
    h.text = "0";
    h.value = BigInteger();
  }
  h.plain = true;
  {
    const platform::PreferenceStore::WritingAs self(store_, *this);
    store_.SetString(HoldingKey(which, t), h.text);
  }
  if (which == HoldingOf::kMoney) cashChanged.Emit(t);
}

// The gain's digits are added to the kept text as decimals, far less work than writing the whole
// sum out again. A stored text not as the game writes it, or a sum that could reach the
// capacity, is written out whole.
void GameState::AddToHolding(HoldingOf which, int t, const BigInteger& gain, std::string_view gainText) {
  if (!InRange(t, kMaps) || gain.Sign() <= 0) return;
  Holding& h = maps_[Index(t)].holdings[static_cast<std::size_t>(which)];
  const auto fits = [](const BigInteger& v) { return v.BitLength() < BigInteger::kCapacityBits; };
  if (!h.plain || !fits(h.value) || !fits(gain)) return SetHolding(which, t, h.value + gain);
  static const std::array<std::array<std::string, kMaps>, 4> keys = [] {
    std::array<std::array<std::string, kMaps>, 4> k;
    for (int w = 0; w < 4; ++w)
      for (int m = 0; m < kMaps; ++m) k[Index(w)][Index(m)] = HoldingKey(static_cast<HoldingOf>(w), m);
    return k;
  }();
  platform::AddDecimal(h.text, gainText);
  h.value += gain;
  {
    const platform::PreferenceStore::WritingAs self(store_, *this);
    store_.SetString(keys[static_cast<std::size_t>(which)][Index(t)], h.text);
  }
  if (which == HoldingOf::kMoney) cashChanged.Emit(t);
}

void GameState::SetPlayedUntil(const platform::DateArray& a) {
  {
    const platform::PreferenceStore::WritingAs self(store_, *this);
    stored::WriteDate(store_, kPlayedUntil, a);
  }
  const platform::LocalDateTime t = platform::FromArray(a);
  playedUntil_ = stored::IsValid(t) ? t : platform::LocalDateTime{};
}

}  // namespace model
