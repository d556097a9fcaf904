#pragma once
#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"

// Gold for cash of the current theme, at a price that rises a thousandfold with every gold
// the theme has exchanged, and 5 gold for 25 dia.
class ExchangeManager : public platform::Behaviour {
 public:
  static inline ExchangeManager* instance = nullptr;
  static constexpr int kDiaPrice = 25;
  static constexpr int kDiaGold = 5;

  ~ExchangeManager() override;
  void Awake() override;

  void ShowExchangePanel();
  void AddExchangeNum();
  void Reduce();
  void Exchange();
  void ClickDia();
  void DiaExchangeGold();

  platform::Node* goldNowText = nullptr;
  platform::Node* goldWantToExchangeText = nullptr;  // the count to buy; its text is the count
  platform::Node* moneyNeedText = nullptr;
  platform::Node* cantExchange = nullptr;
  platform::Node* exchangeButton = nullptr;
  platform::Node* goldParticle = nullptr;
  platform::Node* bottleBg = nullptr;
  platform::Vec2 bottleBgRest;  // where the panel background settles whenever it is shown
  platform::BigInteger moneyNeed;

 private:
  int Count() const;
  void SetCount(int count);
  // The price label and the cover over the exchange button; true when the price is affordable.
  bool ShowAffordability();
};
