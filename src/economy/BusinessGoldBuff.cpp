// The gold buff (a one-time ×8 profit per business bought with gold) and the decorative
// animations that rest while they are scrolled out of sight or covered by its markers.
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// Offset of a list's content from its top: 0 at the first business, growing towards the last.
float ScrollOffset(const platform::Node* content) {
  // Content that is null or has no parent reads as the top. A 4000-high content in a 1000-high
  // parent gives 0 at position.y 1500 and 3000 at position.y -1500, so the offset grows as
  // position.y falls.
  if (!content || !content->parent()) return 0;
  return (content->size.y - content->parent()->size.y) / 2 - content->position.y;
}

}  // namespace

// Stopping sets the speed to 0, which leaves the node active and holds its pose. `restart` counts
// only when stopping: it plays the state named after the node first, so the animation freezes at
// its start. Running never rewinds, it goes on from the held pose.
void BusinessManager::SetDecoration(platform::Node* anim, bool run, bool restart) {
  if (!anim || !anim->animator()) return;
  platform::Animator& a = *anim->animator();
  if (run) {
    a.SetSpeed(1);
    return;
  }
  if (restart) a.Play(anim->name());
  a.SetSpeed(0);
}

// A toggle on goldBuffSwitch: one call puts the markers up, the next takes them down. The switch
// flips only when a marker was really shown or hidden, so a map with nothing to offer leaves it as
// it was.
void BusinessManager::ShowGoldBuffPanel() {
  const int theme = SaveData::GetNowType();
  bool changed = false;
  if (!goldBuffSwitch) {
    for (int b = theme * 10; b < theme * 10 + 10; ++b) {
      // Only opened businesses that do not have the buff yet get a marker.
      if (SaveData::GetBusinessLevel(b) < 1 || SaveData::GetBusinessGoldBuff(b) >= 1) continue;
      platform::SetActive(goldBuff[static_cast<std::size_t>(b)], true);
      changed = true;
    }
    // The markers sit over the rows; the decorations hold still under them.
    if (theme == 0) {
      for (platform::Node* p : businessParticle) platform::SetActive(p, false);
      SetDecoration(business7, false, true);
      SetDecoration(business8, false, true);
    } else {
      SetDecoration(business12, false, true);
      SetDecoration(business13, false, true);
      SetDecoration(business19, false, true);
    }
    if (changed) goldBuffSwitch = true;
  } else {
    for (int b = theme * 10; b < theme * 10 + 10; ++b) {
      if (SaveData::GetBusinessLevel(b) < 1) continue;
      platform::Node* marker = goldBuff[static_cast<std::size_t>(b)];
      // Read before the marker is hidden, because hiding clears the very state tested here.
      if (marker && marker->activeSelf()) changed = true;
      platform::SetActive(marker, false);
    }
    if (theme == 0) {
      for (platform::Node* p : businessParticle) platform::SetActive(p, true);
      SetDecoration(business7, true, false);
      SetDecoration(business8, true, false);
    } else {
      SetDecoration(business12, true, false);
      SetDecoration(business13, true, false);
      SetDecoration(business19, true, false);
    }
    if (changed) goldBuffSwitch = false;
  }
}

// Without enough gold the player is sent to the exchange panel and nothing is charged or saved.
void BusinessManager::BuyGoldBuff(int b) {
  auto* wallet = CalculationManager::instance;
  if (!wallet || !wallet->GoldEnough(kGoldBuffPrice)) {
    if (UIManager::instance) UIManager::instance->SwitchUI(static_cast<int>(UIType::exchange));
    return;
  }
  // Groups the gold, the buff flag and the new multiple, so that no commit holds the payment
  // without the buff.
  SaveData::FlushGroup purchase;
  wallet->CalculateGold(-kGoldBuffPrice);
  SaveData::SaveBusinessGoldBuff(1, b);
  // The ×8 multiplies what is already stored rather than replacing it: a permanent multiple of 3
  // becomes 24.
  BigInteger permanent = SaveData::GetBusinessProfitMultiplePermanent(b);
  permanent *= BigInteger(8);
  SaveData::SaveBusinessProfitMultiplePermanent(b, permanent);
  FreshBusinessProfit(b);
  // Bought from an open marker, this call finds goldBuffSwitch set and takes the markers down.
  ShowGoldBuffPanel();
  ShowGoldBuffLable(b);
}

void BusinessManager::ShowGoldBuffLable(int b) {
  const bool has = SaveData::GetBusinessGoldBuff(b) >= 1;
  platform::SetActive(goldBuffLable[static_cast<std::size_t>(b)], has);
  if (has) ShowProductProgressYellow(b);
}

// Works from the scroll offset in two passes, and the second overrides the first for effect 2 and
// business7. The outcome: effect 0 shows up to 310, effect 1 up to 3000, effect 2 past 1890, and
// business7 runs past 2350. At 1000 the first pass turns effect 2 on and starts business7, then
// the second undoes both, so the order of the passes matters.
void BusinessManager::CloseBusinessParticle() {
  const platform::Node* marker = goldBuff[0];
  // While business 0's marker is up, scrolling must not start again what ShowGoldBuffPanel has
  // stopped.
  if (marker && marker->activeSelf()) return;
  const float y = ScrollOffset(content);
  auto effect = [this](std::size_t k, bool shown) { platform::SetActive(businessParticle[k], shown); };

  if (y <= 310) {
    effect(0, true), effect(1, true), effect(2, true);
  } else if (y <= 3000) {
    effect(0, false), effect(1, true), effect(2, true);
    SetDecoration(business7, true, false);
  } else if (y <= 3450) {
    effect(0, false), effect(1, false), effect(2, false);
    SetDecoration(business7, true, false);
  } else {
    effect(0, false), effect(1, false), effect(2, false);
    SetDecoration(business7, false, true);
  }

  if (y <= 1890) {
    effect(2, false);
    SetDecoration(business7, false, true);
  } else if (y <= 2350) {
    effect(2, true);
    SetDecoration(business7, false, true);
  } else {
    effect(2, true);
    SetDecoration(business7, true, false);
    // Up to 2800 it is rewound and stopped, beyond that it runs. At offsets of 2350 or less
    // business8 is not touched here and keeps its state.
    SetDecoration(business8, y > 2800, y <= 2800);
  }
}

void BusinessManager::CloseBusinessParticleTheme1() {
  const platform::Node* marker = goldBuff[10];
  if (marker && marker->activeSelf()) return;
  const float y = ScrollOffset(content1);

  if (y <= 100) {
    SetDecoration(business12, false, true);
    SetDecoration(business13, false, true);
    SetDecoration(business19, false, true);
  } else if (y <= 500) {
    // Paused without a rewind: scrolling back from 600 to 300 holds business12 in mid-motion, and
    // only at 100 or less does it return to its start.
    SetDecoration(business12, false, false);
    SetDecoration(business13, false, true);
    SetDecoration(business19, false, true);
  } else if (y <= 1180) {
    SetDecoration(business12, true, false);
    SetDecoration(business13, true, false);
    SetDecoration(business19, false, true);
  }

  // An offset of exactly 1180 matches both chains, and this later one wins: business12 stops while
  // business13 keeps running. Between 1180 and 1600 business19 is left as it was.
  if (y >= 1180 && y < 1600) {
    SetDecoration(business12, false, true);
    SetDecoration(business13, true, false);
  } else if (y >= 1600 && y <= 3200) {
    SetDecoration(business12, false, true);
    SetDecoration(business13, false, true);
    SetDecoration(business19, false, true);
  } else if (y > 3200) {
    SetDecoration(business12, false, true);
    SetDecoration(business13, false, true);
    SetDecoration(business19, true, false);
  }
}
