#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/Angels.h"
#include "platform/Behaviour.h"
#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"
#include "platform/Node.h"

// Angel investors, the prestige currency of each map: the pending count by the square-root
// rule, the angel panel, the exchange with or without a reset, and the two-hour cooldown.
class AngelManager : public platform::Behaviour {
 public:
  static inline AngelManager* instance = nullptr;
  // Cash gained before the first angel and the dearer step each angel held adds.
  static constexpr int64_t kAngelPriceStep = model::kAngelPriceStep;
  static constexpr int64_t kFirstAngelBase = model::kFirstAngelBase;
  static constexpr int kPaidClaimDia = 5;
  static constexpr int kBottleDia = 70;
  static constexpr int kBottleMultiple = 7;
  static constexpr int kCooldownHours = 2;
  static constexpr int kUnlockAngels = 16;

  ~AngelManager() override;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

  // The largest n whose price a·n + k1·n²/2 stays within the cash gained since the last
  // exchange, a = k1·angels held + k2; a fresh value each call.
  platform::BigInteger CalculateCanGetAngelNum();
  static platform::BigInteger PendingAngels(const platform::BigInteger& angels, const platform::BigInteger& money);
  bool CanGetAngel();
  void AngelBtnClick();
  void ShowAngelPanel();
  void ShowAngelConfirmPanel();
  void DontResetBtnClick();
  void PayDiaBtnClick();
  void GetAngel(bool pay);
  void SwitchReset(bool a);
  void BuyMultiple();
  void AddAngelMultiple();
  void PlayAngelAnim();
  // The confirmation panel's close control: no claim, nothing paid.
  void CloseAngelConfirmPanel();
  // The cooldown check of the current map; runs every frame and after a map switch.
  void CheckExchangeTime();

  // "x…" for a count of angels at m percent each.
  static std::string MultipleText(const platform::BigInteger& angels, int m);
  // Dia price of an exchange that keeps progress, by the digits of the pending count.
  static int KeepProgressPrice(const platform::BigInteger& pending);

  platform::BigInteger angelCanGetNum;
  platform::Node* angelNumNowText = nullptr;
  platform::Node* angelNumNextText = nullptr;
  platform::Node* angelMultipleNowText = nullptr;
  platform::Node* angelMultipleNextText = nullptr;
  platform::Node* angelMultipleEachText = nullptr;
  platform::Node* bottle = nullptr;
  bool reset = true;
  platform::Node* flyAngelAnim = nullptr;
  platform::Node* flyAngelBurst = nullptr;  // restarted with the flying angels
  platform::Node* angelConfirmPanel = nullptr;
  platform::Node* angelConfirmNumText = nullptr;  // the angels the claim grants before any bonus
  // The confirmation's account of the exchange: angels held and after, the multiplier now and
  // after, what a reset loses and what it keeps.
  platform::Node* angelConfirmHeldText = nullptr;
  platform::Node* angelConfirmMultipleText = nullptr;
  platform::Node* angelConfirmLostText = nullptr;
  platform::Node* angelConfirmKeptText = nullptr;
  platform::Node* bottleBg = nullptr;
  platform::Node* CantBtn0 = nullptr;
  platform::Node* CantBtn1 = nullptr;
  int diaNeedPay = 10;
  platform::Node* lastTimeText = nullptr;
  platform::Node* lastTimeObj = nullptr;
  bool canExchange = false;
  std::array<platform::Node*, 2> diaNeedPayText{};
  // The state the flying angels play.
  static constexpr const char* kFlyState = "FlyAngel";

 private:
  void ShortOfDia();
  // True, with the toast that says so, while no angel can be exchanged now.
  bool NothingToExchange();
  void ShowConfirmDetails();
  bool AngelPanelShown() const;
  // Writes the reset of map t: everything the exchange clears, nothing else.
  void ResetTheme(int t);
  // The cooldown end of map t as last stored, kept in memory so the frame check reads no keys.
  std::array<platform::LocalDateTime, 2> exchangeEnd_{};
  // The cooldown left, worked out again only when the moment or its end moved.
  double cooldownLeft_ = 0;
  platform::LocalDateTime cooldownAt_{}, cooldownEnd_{};
  bool cooldownKnown_ = false;
  // The keep-progress price is charged with the claim, in the same commit, so closing the
  // confirmation or a kill in between never loses it.
  int keepProgressPrice_ = 0;
  int64_t countdownShown_ = -1;
};
