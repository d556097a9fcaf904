#pragma once
#include <array>
#include <cstdint>

#include "economy/CountingAmount.h"
#include "model/state/Signal.h"
#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/Node.h"
#include "platform/Scheduler.h"

// The wallet: every change of a currency goes through here, is written to the store at
// once and refreshes its own labels. Whatever else follows the cash (the screen shown, the
// tutorial) subscribes to what it tells; the scene wires them.
class CalculationManager : public platform::Behaviour {
 public:
  static inline CalculationManager* instance = nullptr;
  static constexpr float kDiaCountUpSeconds = 3;

  ~CalculationManager() override;
  void Awake() override;
  void Start() override;

  void CalculateMoney(const platform::BigInteger& money, int theme);
  void CalculateDia(int dia);
  void CalculateGold(int gold);
  void CalculateMoneyBox(int moneyBox);
  void CalculateKey(int Key, int theme);
  void CalculateAngel(const platform::BigInteger& angel, int theme);
  void CalculateBoost(int boost, int theme);

  // The shown map's cash changed; its amount now.
  model::Signal<int, const platform::BigInteger&> cashChanged;
  // The angels the shown map could claim went up, to `claimable`.
  model::Signal<int, const platform::BigInteger&> claimableAngelsRose;

  bool MoneyEnough(const platform::BigInteger& money, int theme) const;
  bool AngelEnough(const platform::BigInteger& angel, int theme) const;
  bool DiaEnough(int dia) const;
  bool GoldEnough(int gold) const;
  bool MoneyBoxEnough(int moneyBox) const;

  std::array<platform::Node*, 2> playerMoneyText{};
  std::array<platform::Node*, 2> tipsMenu{};
  std::array<platform::Node*, 2> tipsManager{};
  std::array<platform::Node*, 2> tipsUpgrade{};
  platform::Node* tipsTurntable = nullptr;
  platform::Node* tipsTask = nullptr;
  platform::Node* diaNumInMain = nullptr;
  platform::Node* goldNumInMain = nullptr;
  platform::Node* boostNumInMain = nullptr;
  platform::Node* moneyBoxNumInMain = nullptr;
  std::array<platform::Node*, 2> angelNumInMain{};
  std::array<platform::Node*, 2> angelHeldInMain{};  // "天使 N": the angels the map holds
  // Writes the angels map t holds into its top bar.
  void ShowHeldAngels(int theme);
  // A tap on the cash: the amount in full ("$123,456,789"), or in scientific notation
  // ("$1.234 × 10^45") once it is too long to read.
  void ShowFullMoney(int theme);
  static std::string FullAmount(const platform::BigInteger& amount);
  platform::BigInteger angelNum;
  platform::BigInteger mapMoney;
  platform::Node* guidePanel = nullptr;
  platform::BigInteger temp;
  float nowTime = 0;
  float ratio = 0;
  int diaBefore = 0;

 private:
  void RefreshClaimableAngels(int theme);
  void ShowDiaText(const std::string& text);
  // One step of the dia count-up; true when it has shown the final total.
  bool TimeNumber(int plusDia, float dt);

  platform::Scheduler::RoutineId countUp_ = 0;
  // The cash label of each map counts up to what was earned.
  std::array<CountingAmount, 2> moneyCount_;

 public:
  const CountingAmount& moneyCount(int theme) const { return moneyCount_[theme == 1 ? 1 : 0]; }
};
