/*
 * Builds a hidden countdown panel once and gives VexVideoAds a callback that shows it. Start fills
 * left_ and Step drains it, so the countdown moves only as Step is called, and the completion is
 * sent from there.
 */
#include "host/window/VideoStandIn.h"

#include <cmath>
#include <string>

#include "bridge/VexListener.h"
#include "bridge/VexVideoAds.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"

namespace app {

VideoStandIn::VideoStandIn(Game& game) {
  using scene::Rgb;
  platform::Node& root = game.root();
  // Last on the root: over every screen and panel.
  panel_ = scene::Box(&root, "videoStandIn", {0, 0}, {1080 * 3, 1920 * 3});
  scene::Dimmer(panel_, 0.9f);
  platform::Node* card = scene::Panel(panel_, "card", {0, 0}, {720, 520}, "round:48", Rgb(0x1e1e28));
  card->image()->raycastTarget = false;
  scene::Glyph(card, "icon", {0, -130}, 130, "▶", Rgb(0xffffff));
  scene::LocalizedText(game, card, "title", {0, 40}, {660, 90}, "视频播放中", 48, Rgb(0xffffff));
  count_ = scene::Text(card, "count", {0, 160}, {300, 110}, "", 80, Rgb(0xffd54a));
  count_->label()->bold = true;
  panel_->SetActive(false);
  VexVideoAds::SetHostPlayer([this] { Start(); });
}

// The callback holds this, so an empty one replaces it before the object goes.
VideoStandIn::~VideoStandIn() { VexVideoAds::SetHostPlayer({}); }

void VideoStandIn::Start() {
  if (playing()) return;  // one video at a time; the one playing pays
  left_ = kSeconds;
  shown_ = -1;
  panel_->SetActive(true);
  Step(0);
}

void VideoStandIn::Step(double seconds) {
  if (!playing()) return;
  left_ -= seconds;
  if (left_ <= 0) {
    // Cleared before the completion is sent, so a Start made from inside it is not turned away by
    // playing().
    left_ = 0;
    panel_->SetActive(false);
    VexListener::OnVideoAdsCompleted(0);
    return;
  }
  // Rounded up, 4.2 seconds left shows 5, and 1 stays until the end.
  const int whole = static_cast<int>(std::ceil(left_));
  if (whole == shown_) return;
  shown_ = whole;
  platform::SetText(count_, std::to_string(whole));
}

}  // namespace app
