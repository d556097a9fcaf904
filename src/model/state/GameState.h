#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Catalogue.h"
#include "model/state/Signal.h"
#include "model/state/StoredValues.h"
#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"
#include "platform/PreferenceStore.h"

namespace model {

// A holding's value, and its text as stored, written out only when asked for: late in the
// game the value changes at every credit and its text is rarely read.
struct Holding {
  platform::BigInteger value;
  const std::string& Text() const {
    if (!textKnown) {
      text.clear();
      value.AppendTo(text);
      textKnown = true;
    }
    return text;
  }
  mutable std::string text = "0";  // read through Text()
  mutable bool textKnown = true;
};

// An end moment as stored, and in civil seconds.
struct StoredMoment {
  stored::StoredDate state = stored::StoredDate::kAbsent;
  platform::LocalDateTime t{};
  int64_t seconds = 0;
};

struct BusinessState {
  int level = 0;                                                // 0 to kMaxLevel
  std::array<int, 3> managers{};                                // 0 or 1: the automation manager and the two price cuts
  platform::BigInteger profitPermanent{1}, profitTemporary{1};  // at least 1
  int speedPermanent = 1, speedTemporary = 1;                   // at least 1
  float countdownStored = 0;                                    // as stored, for the writer that skips an unchanged one
};

enum class HoldingOf { kMoney, kCareer, kAngelMoney, kAngels };
enum class BoostEnd { kProfit, kSpeed, kHalfPrice };

struct MapState {
  std::array<Holding, 4> holdings;        // by HoldingOf
  int angelMultiple = 2;                  // the angel percentage
  std::array<StoredMoment, 3> boostEnds;  // by BoostEnd
  std::array<int, 15> moneyUpgradeBought{}, angelUpgradeBought{};
};

// The typed state of a game over its store. Loaded once, kept in memory and written through:
// the store stays the truth on disk, and a write made to the store by anyone else (a test, a
// save put in place) is seen at once, since the state observes it.
class GameState final : public platform::StoreObserver {
 public:
  static constexpr int kBusinesses = kBusinessCount;
  static constexpr int kTracks = kTrackCount;  // one per business and one per map
  static constexpr int kMaps = 2;
  static constexpr int kUpgradeRows = 15;
  static constexpr int kGuideSteps = 32;
  static constexpr int kMaxLevel = 1'000'000;

  explicit GameState(platform::PreferenceStore& store);
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  platform::PreferenceStore& store() { return store_; }
  // False once the store has gone.
  bool attached() const { return attached_; }

  // ---- Reading, as SaveData's getters read: an index out of range reads the store afresh ----
  int Level(int b) const;
  int Manager(int b, int id) const;
  const platform::BigInteger& ProfitMultiple(int b, bool permanent) const;
  int SpeedMultiple(int b, bool permanent) const;
  float Countdown(int b) const;     // 0 to kLongestCountdown
  int TrackLayer(int track) const;  // floored at zero; the milestone table caps it
  const Holding& HoldingIn(HoldingOf which, int t) const;
  int AngelMultiple(int t) const;
  int UpgradeBought(int list, int i, int t) const;  // list 0 the cash upgrades, 1 the angel ones
  int GuideStep(int step) const;
  // The end moment of a boost of map t (0 or 1).
  const StoredMoment& BoostEndOf(BoostEnd which, int t) const {
    return maps_[Index(t)].boostEnds[Index(static_cast<int>(which))];
  }

  // ---- Reading the kept state itself: null or the default out of range ----
  const BusinessState* business(int b) const { return InRange(b, kBusinesses) ? &businesses_[Index(b)] : nullptr; }
  const MapState* map(int t) const { return InRange(t, kMaps) ? &maps_[Index(t)] : nullptr; }
  int nowType() const { return nowType_; }
  // The sound effects setting as stored (1 is on); read at every press that makes a sound.
  int musicEffectState() const { return musicEffectState_; }
  // The moment play has been settled to; a default moment when none is stored.
  const platform::LocalDateTime& playedUntil() const { return playedUntil_; }
  bool automated(int b) const { return InRange(b, kBusinesses) && automated_[Index(b)]; }
  // Which businesses run by themselves: kept as their automation managers are hired or stored.
  const std::array<bool, kBusinesses>& automatedBusinesses() const { return automated_; }

  // ---- Writing through: each writes its key and keeps the value; none commits ----
  void SetLevel(int b, int level);
  void SetManager(int b, int id, int state);
  // Stored as given; kept as it reads back (its magnitude, and 0 as 1).
  void SetProfitMultiple(int b, bool permanent, const platform::BigInteger& multiple);
  void SetSpeedPermanent(int b, int multiple);
  void SetSpeedTemporary(int b, int multiple);
  // Skips a countdown already stored as it is.
  void SetCountdown(int b, float seconds);
  void SetTrackLayer(int track, int layer);
  void SetNowType(int t);
  void SetAngelMultiple(int t, int multiple);
  void SetGuideStep(int step, int situation);
  void SetHolding(HoldingOf which, int t, const platform::BigInteger& value);
  // A gain (> 0) added to a holding.
  void AddToHolding(HoldingOf which, int t, const platform::BigInteger& gain);
  void SetPlayedUntil(const platform::DateArray& a);

  // The store key of each kept value, as the save has always named them.
  static std::string HoldingKey(HoldingOf which, int t);
  static const char* BoostEndBase(BoostEnd which);

  // ---- What changed, for whoever shows it ----
  Signal<int> levelChanged;       // business
  Signal<int, int> speedChanged;  // business, the temporary speed multiple
  Signal<int> cashChanged;        // map

 private:
  static bool InRange(int i, int n) { return i >= 0 && i < n; }
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  void ValueWritten(std::string_view key) override;
  void AllValuesReplaced() override { LoadAll(); }
  void StoreClosing() override { attached_ = false; }

  // What a stored key holds of the state.
  enum class Field : uint8_t {
    kLevel,
    kManager,
    kProfitPermanent,
    kProfitTemporary,
    kSpeedPermanent,
    kSpeedTemporary,
    kCountdown,
    kLayer,
    kHolding,
    kAngelMultiple,
    kBoostEnd,
    kMoneyUpgrade,
    kAngelUpgrade,
    kNowType,
    kMusicEffect,
    kGuideStep,
    kPlayedUntil,
  };
  struct FieldRef {
    Field field;
    uint8_t i = 0, j = 0;  // business, track, map, step; manager id, map of an upgrade, holding
  };
  struct Fields;
  static const Fields& AllFields();
  static const FieldRef* Find(std::string_view key);
  void Load(const FieldRef& f);
  void LoadAll();
  void LoadHolding(HoldingOf which, int t);
  void WriteHolding(HoldingOf which, int t, Holding& h);
  void WriteInt(std::string_view key, int value);

  platform::PreferenceStore& store_;
  bool attached_ = true;
  std::array<BusinessState, kBusinesses> businesses_;
  std::array<bool, kBusinesses> automated_{};
  std::array<MapState, kMaps> maps_;
  std::array<int, kTracks> layers_{};
  std::array<int, kGuideSteps> guideSteps_{};
  int nowType_ = 0;
  int musicEffectState_ = 1;
  platform::LocalDateTime playedUntil_{};
  // What the readers hand out for an index out of range.
  mutable platform::BigInteger spareMultiple_;
  mutable Holding spareHolding_;
};

}  // namespace model
