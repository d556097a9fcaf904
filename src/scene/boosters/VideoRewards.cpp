#include "scene/boosters/VideoRewards.h"

#include "boosters/RewardRequests.h"
#include "bridge/VexManager.h"
#include "bridge/VexPlatform.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

constexpr float kDiaFlySeconds = 1.1f;

// On the desktop the feedback form does not exist: the player hears so.
void SayWhenOnDesktop(const char* key) {
  if (VexPlatform::Current() == VexPlatform::Kind::host) ShowToastKey(key);
}

}  // namespace

void BuildVideoRewards(Game& game, Node& root, UIManager& ui, VexManager& videos) {
  // Five diamonds rising over whatever screen the video was asked from.
  Node* fly = Box(&root, "diaAnim", {0, -120}, {520, 260});
  fly->SetActive(false);
  // A dark pill behind, so the reward reads clearly over whatever panel lies below.
  Node* backdrop = Panel(fly, "backdrop", {0, 0}, {480, 220}, "round:110", Rgb(0x1b1b1b, 0.7f));
  backdrop->image()->raycastTarget = false;
  Glyph(fly, "icon", {-80, 0}, 160, "💎", theme::Dia());
  Text(fly, "amount", {120, 0}, {220, 140}, "+" + std::to_string(VexManager::kVideoDia), 96, theme::Dia())
      ->label()
      ->bold = true;
  auto& anim = fly->AddAnimator();
  for (const char* state : {"DiaAnim", "DiaAnim1314", "DiaAnim1756"}) anim.stateLengths[state] = kDiaFlySeconds;
  anim.onStateEnd = [fly](const std::string&) { fly->SetActive(false); };
  videos.getDiaAnim = fly;
  videos.getDiaPanel = ui.GetDiaPanel;

  if (Node* feedback = game.Find("main/menu/card/feedback")) {
    // Shown or hidden by the menu as the platform allows.
    feedback->button()->onClick = [&videos] {
      videos.Contact();
      SayWhenOnDesktop("反馈页面只在手机上打开");
    };
  }
}
