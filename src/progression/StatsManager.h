#pragma once
#include <array>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"

// Keeps the player's statistics (SaveSettings). Hires, upgrades, exchanges (and the angels they
// paid) and paid absences are counted by the features where they happen, in the commit of the
// purchase; taps and videos as they come. Every few seconds this adds the time played, the cash
// earned (from the career totals, kept in memory) and the best income. Counting starts with the
// first game that has it: what a save held before is the starting point, not a gain.
class StatsManager : public platform::Behaviour {
 public:
  static inline StatsManager* instance = nullptr;
  // The time played, the earnings and the best income are brought up to date this often: a
  // late game's amounts are hundreds of digits, written as text.
  static constexpr float kTickSeconds = 30;

  ~StatsManager() override;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // A tap on a business.
  void CountTap();
  // Another save replaced the one played: nothing more is counted into it.
  void Freeze() { frozen_ = true; }
  // Brings the stored figures up to this moment (the played time, the cash earned since the
  // last tick). Purchases, exchanges and paid absences are counted where they happen, in their
  // own commit.
  void WriteCounts();

 private:
  // The figures that move without the player: time, earnings, income.
  void Tick();

  std::array<platform::BigInteger, 2> seenCareer_;  // career cash at the last tick
  float sinceTick_ = 0;
  double unsavedPlay_ = 0;
  int played_ = 0;
  std::array<platform::BigInteger, 2> earned_;
  platform::BigInteger best_;
  uint64_t videoToken_ = 0;
  bool frozen_ = false;
};
