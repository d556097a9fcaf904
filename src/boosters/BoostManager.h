#pragma once
#include <array>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Permanent profit boosts of the current theme, bought with dia; they multiply the
// businesses' permanent profit multipliers, so they outlast angel resets.
class BoostManager : public platform::Behaviour {
 public:
  static inline BoostManager* instance = nullptr;

  struct Offer {
    int factor;
    int dia;
  };
  static constexpr std::array<Offer, 3> kOffers{{{3, 60}, {9, 100}, {27, 150}}};

  ~BoostManager() override;
  void Awake() override;

  void ShowBoostPanel();
  void GetBoostIndex(int index);
  void BoostClick();
  void BuyBoost();

  platform::Node* diaNum = nullptr;
  platform::Node* nowMultiple = nullptr;
  // The frame that marks the selected offer, one per offer; wired by the scene.
  std::array<platform::Node*, 3> offerMark{};
  int boostIndex = 0;
  int needDia = 0;

 private:
  void MarkSelection();
};
