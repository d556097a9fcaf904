/*
 * Builds the scenery, header and progress bar of screens that keep the map's look. Each map has
 * its own background and header bar, added to that map's list in TipsManager, so switching maps
 * changes which is shown without rebuilding the screen. The title and back button are shared by
 * both maps.
 */
#include "scene/kit/ScreenChrome.h"

#include "progression/TipsManager.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"

using platform::Node;

namespace scene {

void ScreenBackdrop(Node* screen, TipsManager& tips) {
  for (int t = 0; t < 2; ++t) {
    Node* bg = Panel(screen, "background" + std::to_string(t), {0, 0}, {1080, 1920}, "bg:" + std::to_string(t),
                     theme::White());
    // Map 0's picture is the one shown until the lists are next applied.
    bg->SetActive(t == 0);
    (t == 0 ? tips.Theme0Btn : tips.Theme1Btn).push_back(bg);
  }
  // The veil swallows taps, so nothing of the scenery answers through the screen.
  Panel(screen, "veil", {0, 0}, {1080 * 3, 1920 * 3}, "rect", Rgb(0x000000, 0.38f));
}

Node* ScreenHeader(Game& game, Node* screen, TipsManager& tips, const std::string& titleKey,
                   std::function<void()> onBack) {
  // Centred at -850 and 220 high, the header spans -960 to -740, flush with the top edge.
  Node* header = Box(screen, "header", {0, -960 + 110}, {1080, 220});
  for (int t = 0; t < 2; ++t) {
    Node* bar = Panel(header, "bar" + std::to_string(t), {0, 0}, {1080, 220}, "round:0", theme::Bar(t));
    bar->image()->raycastTarget = false;
    bar->SetActive(t == 0);
    (t == 0 ? tips.Theme0Btn : tips.Theme1Btn).push_back(bar);
  }
  Node* title = LocalizedText(game, header, "title", {0, 20}, {700, 110}, titleKey, 64, theme::White());
  title->label()->bold = true;
  Node* back = ButtonNode(header, "back", {-440, 20}, {130, 130}, "circle", Rgb(0xffffff, 0.18f), std::move(onBack));
  Glyph(back, "icon", {0, 0}, 70, "◀", theme::White());
  return title;
}

// The fill is inset by 6 on each side: a 600 × 40 bar gets a 588 × 28 fill, with radii of 20 and
// 14. Both measures must be above 12, or nothing is left for the fill.
Node* ProgressBar(Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                  platform::Color fill) {
  Node* bar =
      Panel(parent, name, pos, size, "round:" + std::to_string(static_cast<int>(size.y / 2)), Rgb(0x000000, 0.35f));
  bar->image()->raycastTarget = false;
  Node* inner = Panel(bar, "fill", {0, 0}, {size.x - 12, size.y - 12},
                      "round:" + std::to_string(static_cast<int>(size.y / 2 - 6)), fill);
  inner->image()->fill = platform::Image::Fill::Horizontal;
  inner->image()->fillAmount = 0;
  inner->image()->raycastTarget = false;
  auto& slider = bar->AddSlider();
  slider.value = -1;  // so the first value, even 0, paints
  // The value goes to the fill unchanged, so callers should keep it between 0 and 1. The fill is
  // the bar's child, so the captured pointer serves as long as the bar keeps it.
  slider.onValueChanged = [inner](float v) { inner->image()->fillAmount = v; };
  return bar;
}

}  // namespace scene
