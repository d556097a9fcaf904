/*
 * Sells the profit boosts: GetBoostIndex chooses an offer, BoostClick checks the dia, and BuyBoost
 * pays and applies the factor to the current theme. The choice is kept in boostIndex, while
 * balance and multiplier are read from SaveData whenever the panel is shown.
 */
#include "boosters/BoostManager.h"

#include <string>

#include "boosters/Purchase.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"

BoostManager::~BoostManager() {
  // Clears the pointer only if it still names this object, so a newer instance stays registered.
  if (instance == this) instance = nullptr;
}

void BoostManager::Awake() {
  instance = this;
  boostIndex = 0;
}

void BoostManager::ShowBoostPanel() {
  platform::SetText(diaNum, NumberManager::SwitchNum(std::to_string(SaveData::GetPlayerDia())));
  platform::SetText(nowMultiple, "x" + NumberManager::SwitchNum(SaveData::GetPlayerBoost(SaveData::GetNowType())));
  MarkSelection();
}

void BoostManager::GetBoostIndex(int index) {
  // An index outside the offers leaves the choice as it was; BoostClick and BuyBoost use
  // boostIndex without a check of their own.
  if (index < 0 || index >= static_cast<int>(kOffers.size())) return;
  boostIndex = index;
  MarkSelection();
}

void BoostManager::MarkSelection() {
  for (std::size_t i = 0; i < offerMark.size(); ++i)
    platform::SetActive(offerMark[i], static_cast<int>(i) == boostIndex);
}

void BoostManager::BoostClick() {
  needDia = kOffers[static_cast<std::size_t>(boostIndex)].dia;
  const CalculationManager* wallet = CalculationManager::instance;
  if (wallet && wallet->DiaEnough(needDia))
    BuyBoost();
  else
    boosters::ShowDiaShortage();
}

void BoostManager::BuyBoost() {
  const Offer& offer = kOffers[static_cast<std::size_t>(boostIndex)];
  // Priced here too: a boost is never handed out for less than its offer says.
  needDia = offer.dia;
  {
    // Payment and boost share one group, which ends before the panel reads the new values. When
    // PayDia refuses, it has already told the player why.
    SaveData::FlushGroup group;
    if (!boosters::PayDia(needDia)) return;
    if (CalculationManager::instance)
      CalculationManager::instance->CalculateBoost(offer.factor, SaveData::GetNowType());
  }
  ShowBoostPanel();
}
