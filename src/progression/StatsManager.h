#pragma once
#include <array>
#include <cstdint>

#include "platform/Behaviour.h"
#include "platform/BigInteger.h"

// Keeps the player's statistics (SaveSettings) from what the game stores anyway, so no feature
// has to report to it. Before every press of a control (and when the game leaves or the
// statistics are shown) it compares the exchanges, angels, managers, upgrades and banked
// absences with what it saw last: whatever raised them is seen before the next reset, which
// always comes from a press. Every few seconds it adds the time played, the cash earned (from
// the career totals, kept in memory) and the best income, reading nothing from the store. Taps and videos are counted
// as they happen. Counting starts with the first game that has it: what a save held before is the starting point, not a
// gain.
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
  // Before a control's handler.
  void Sample();
  // Another save replaced the one played: nothing more is counted into it.
  void Freeze() { frozen_ = true; }
  // Brings the stored figures up to this moment (the played time, the changes since the
  // last look).
  void WriteCounts();

 private:
  struct Seen {
    std::array<platform::BigInteger, 2> career, angels;
    std::array<int, 2> revives{}, upgrades{};
    std::array<float, 2> absence{};
    int managers = 0;
  };
  static Seen Look();
  // The figures that move without the player: time, earnings, income.
  void Tick();

  Seen seen_;
  float sinceTick_ = 0;
  double unsavedPlay_ = 0;
  int played_ = 0;
  std::array<platform::BigInteger, 2> earned_;
  platform::BigInteger best_;
  uint64_t videoToken_ = 0;
  bool frozen_ = false;
};
