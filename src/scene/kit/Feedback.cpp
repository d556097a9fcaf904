#include "scene/kit/Feedback.h"

#include <array>
#include <memory>
#include <string>

#include "economy/BusinessManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"

using namespace scene;
using platform::Node;

namespace {

constexpr float kPopSeconds = 1.0f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kUnlockSeconds = 0.5f;
constexpr float kBumpSeconds = 0.25f;
constexpr int kCoins = 6;
constexpr float kCoinGap = 0.05f;     // between two coins leaving
constexpr float kCoinFlight = 0.55f;  // one coin's way to the counter
constexpr const char* kPopState = "payMoney";
constexpr const char* kShakeState = "refuseShake";
constexpr const char* kUnlockState = "unlockShow";
constexpr const char* kBumpState = "cashBump";

void PlayClip(const std::string& clip) {
  if (MusicManager::instance) MusicManager::instance->PlayClip(clip);
}

void Play(Node* n, const char* state) {
  if (!n) return;
  n->SetActive(true);
  if (n->animator()) n->animator()->Play(state);
}

// An animator that plays one state of a known length; `hideAtEnd` hides its node after it.
platform::Animator& OneShot(Node* n, const char* state, float seconds, bool hideAtEnd) {
  auto& a = n->AddAnimator();
  a.stateLengths.emplace(state, seconds);
  if (hideAtEnd) a.onStateEnd = [n](const std::string&) { n->SetActive(false); };
  return a;
}

// Plays a one-off state; the animator is added at the first use, so the many controls that
// never shake cost the frame's walk over moving parts nothing.
void PlayOnce(Node* n, const char* state, float seconds) {
  if (!n) return;
  if (!n->animator()) n->AddAnimator();
  n->animator()->stateLengths.emplace(state, seconds);
  Play(n, state);
}

// The coins of one tapped cycle: they leave the business one after another and fly along a
// curve to the cash icon of the map's bar. One ticker moves them all while any is in flight.
struct CoinFlight {
  Node* layer = nullptr;
  std::array<Node*, kCoins> coins{};
  std::array<Node*, 2> cashIcon{};
  platform::Vec2 from, to, bend;
  float time = 0;
  bool arrived = false;

  platform::Vec2 Local(const Node& n) const {
    const Node* top = layer;
    while (top->parent()) top = top->parent();
    const Node& root = *top;
    const platform::Placement p = platform::Place(n, root.size.x, root.size.y);
    const platform::Placement l = platform::Place(*layer, root.size.x, root.size.y);
    return {(p.cx - l.cx) / l.scaleX, (p.cy - l.cy) / l.scaleY};
  }

  void Launch(const Node& source, int theme) {
    Node* icon = cashIcon[theme == 1 ? 1 : 0];
    if (!icon) return;
    from = Local(source);
    to = Local(*icon);
    // The curve swings out towards the middle of the screen, so coins do not graze the rows.
    bend = {(from.x + to.x) / 2 + (from.x < 0 ? 260.f : -260.f), (from.y + to.y) / 2};
    time = 0;
    arrived = false;
    for (Node* c : coins) {
      c->position = from;
      c->SetActive(false);
    }
    layer->SetActive(true);
  }

  void Step(float dt) {
    time += dt;
    bool flying = false;
    for (int k = 0; k < kCoins; ++k) {
      Node* c = coins[static_cast<std::size_t>(k)];
      const float u = (time - k * kCoinGap) / kCoinFlight;
      if (u < 0 || u >= 1) {
        c->SetActive(false);
        flying = flying || u < 0;
        continue;
      }
      flying = true;
      // Ease in: slow off the business, fast into the counter.
      const float e = u * u;
      const float a = (1 - e) * (1 - e), b = 2 * (1 - e) * e, d = e * e;
      c->position = {a * from.x + b * bend.x + d * to.x, a * from.y + b * bend.y + d * to.y};
      const float s = 1 - 0.35f * u;
      c->scale = {s, s};
      c->SetActive(true);
    }
    if (!arrived && time >= kCoinFlight) {
      arrived = true;
      const int theme = SaveData::GetNowType() == 1 ? 1 : 0;
      PlayOnce(cashIcon[static_cast<std::size_t>(theme)], kBumpState, kBumpSeconds);
      PlayClip("coin");
    }
    if (!flying) layer->SetActive(false);
  }
};

struct FeedbackState {
  CoinFlight coins;
  std::array<Node*, BusinessManager::kBusinessCount> pops{};
};

Node* BuildPop(Node* panel) {
  Node* pop = Panel(panel, "payout", {125, -40}, {460, 96}, "round:48", Rgb(0x000000, 0.55f));
  pop->image()->raycastTarget = false;
  Node* text = Text(pop, "text", {0, 0}, {440, 90}, "", 60, theme::Gold());
  text->label()->bold = true;
  OneShot(pop, kPopState, kPopSeconds, true);
  pop->SetActive(false);
  return pop;
}

void ShowPop(Node* pop, const std::string& text) {
  if (!pop) return;
  platform::SetText(pop->FindChild("text"), text);
  Play(pop, kPopState);
}

}  // namespace

void BuildFeedback(Game& game, Node& main, BusinessManager& m) {
  auto state = std::make_shared<FeedbackState>();

  // Coins fly over the lists and bars, under any screen opened over the main one.
  Node* layer = Box(&main, "coins", {0, 0}, {1080, 1920});
  for (int k = 0; k < kCoins; ++k)
    state->coins.coins[static_cast<std::size_t>(k)] =
        Glyph(layer, "coin" + std::to_string(k), {0, 0}, 72, "💰", theme::Gold());
  layer->AddTicker([state](float dt) { state->coins.Step(dt); });
  layer->SetActive(false);
  state->coins.layer = layer;
  for (int t = 0; t < 2; ++t) {
    Node* icon = main.Find("top" + std::to_string(t) + "/cashIcon");
    state->coins.cashIcon[static_cast<std::size_t>(t)] = icon;
  }

  for (int b = 0; b < BusinessManager::kBusinessCount; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (m.business[i]) state->pops[i] = BuildPop(m.business[i]);
    // A level-up or unlock tapped without the money for it says no.
    if (Node* button = m.lvUpButton[i]) {
      if (m.cantLvUpIma[i] && m.cantLvUpIma[i]->image()) m.cantLvUpIma[i]->image()->raycastTarget = false;
      button->button()->onRefused = [button] {
        PlayOnce(button, kShakeState, kShakeSeconds);
        PlayClip("refuse");
      };
    }
    if (Node* cover = m.businessUnlockBg[i]; cover && cover->button()) {
      Node* plate = cover->childCount() > 0 ? cover->child(0) : cover;
      cover->button()->onRefused = [plate] {
        PlayOnce(plate, kShakeState, kShakeSeconds);
        PlayClip("refuse");
      };
    }
  }

  // Collecting the offline offer sends coins from where it was shown to the counter.
  if (Node* collected = game.Find("collected"); collected && collected->animator()) {
    Node* source = collected;
    collected->AddTicker([state, source, last = -1.f](float) mutable {
      const float t = source->animator()->time();
      if (last < 0 || t < last) state->coins.Launch(*source, SaveData::GetNowType());
      last = t;
    });
  }

  m.onTapPaid = [state, &m](int b, const platform::BigInteger& paid) {
    const auto i = static_cast<std::size_t>(b);
    // Only what the player sees: the other map's rows are hidden.
    if (!m.business[i] || !m.business[i]->activeInHierarchy()) return;
    ShowPop(state->pops[i], NumberManager::SwitchNumOf(paid, "+"));
    if (m.businessTap[i]) state->coins.Launch(*m.businessTap[i], b / 10);
  };
  m.onUnlocked = [state, &m](int b) {
    const auto i = static_cast<std::size_t>(b);
    PlayOnce(m.business[i], kUnlockState, kUnlockSeconds);
    if (Node* p = m.upParticle[i]; p && p->particle()) {
      p->SetActive(true);
      p->particle()->Restart();
    }
    ShowPop(state->pops[i], LanguageManager::Instance().GetValue("新店开张！"));
    PlayClip("unlock");
  };
}
