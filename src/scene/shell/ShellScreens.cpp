/*
 * Builds the audio switches and the rating prompt, and hands their nodes to MusicManager and
 * RateManager. The switches are added to rows that already exist, on whichever card is passed in,
 * so the menu and the settings screen can share the code. The rating prompt turns star taps into
 * slider values, and its two closing buttons lead to the same call. Rows and panels that are not
 * found are skipped.
 */
#include "scene/shell/ShellScreens.h"

#include <string>

#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/MusicManager.h"
#include "shell/RateManager.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;

namespace {

// The two state pills at the right end of a menu switch: entry 0 "on", entry 1 "off".
std::array<Node*, 2> SwitchStates(Game& game, Node* row) {
  // Both pills lie on the same spot, so they are meant to be shown one at a time.
  Node* on = Panel(row, "on", {142, 0}, {96, 60}, "round:32", theme::Green());
  on->image()->raycastTarget = false;
  LocalizedText(game, on, "label", {0, 0}, {90, 52}, "开", 30, theme::White());
  Node* off = Panel(row, "off", {142, 0}, {96, 60}, "round:32", Rgb(0x9a8f80));
  off->image()->raycastTarget = false;
  LocalizedText(game, off, "label", {0, 0}, {90, 52}, "关", 30, theme::White());
  // The label makes room for the pill.
  if (Node* label = row->FindChild("label")) {
    // Centred at 5 with a width of 176 the label ends at 93, just before the pill, whose left edge
    // is at 142 - 48 = 94.
    label->position.x = 5;
    label->size.x = 176;
    label->label()->fontSize = 29;
  }
  return {on, off};
}

Node* StarGlyph(Node* parent, std::string_view name, float size, platform::Color c) {
  return Glyph(parent, name, {0, 0}, size, "★", c);
}

}  // namespace

void BuildAudioSwitches(Game& game, Node& card, MusicManager& music) {
  if (Node* row = card.FindChild("music")) {
    // The manager holds one pair of pills per switch, so a later call with another card replaces
    // the pair stored here. The row must already be a button, because its handler is set next.
    music.musicBtn = SwitchStates(game, row);
    row->button()->onClick = [&music] { music.ClickMusicBtn(); };
    row->SetActive(true);
  }
  if (Node* row = card.FindChild("effects")) {
    music.musicEffectBtn = SwitchStates(game, row);
    row->button()->onClick = [&music] { music.ClickMusicEffectBtn(); };
    row->SetActive(true);
  }
}

void BuildRatePanel(Game& game, UIManager& ui, RateManager& rate) {
  Node* panel = ui.UIPanel[static_cast<int>(UIType::rate)];
  // Without the panel nothing is stored in rate and the menu's rate row is left untouched.
  if (!panel) return;
  // The empty button catches taps beside the card, so they do not reach the main screen.
  Dimmer(panel)->AddButton([] {});
  Node* card = Panel(panel, "card", {0, -40}, {880, 820}, "round:48", theme::Card());
  Panel(card, "ribbon", {0, -330}, {700, 120}, "round:60", theme::Gold())->image()->raycastTarget = false;
  LocalizedText(game, card, "title", {0, -330}, {660, 100}, "喜欢时代大亨吗？", 52, theme::Ink())->label()->bold = true;
  LocalizedText(game, card, "text", {0, -190}, {780, 80}, "点亮星星，给我们打个分吧", 40, Rgb(0x6b5a45));

  // Tapping a star moves the slider to the middle of that star's fifth.
  Node* slider = Box(card, "slider", {0, -20}, {800, 170});
  slider->AddSlider();
  for (int k = 0; k < 5; ++k) {
    Node* star = Box(slider, "star" + std::to_string(k), {-320.f + 160.f * k, 0}, {150, 150});
    // Gives 0.1, 0.3, 0.5, 0.7 and 0.9. The middle of each fifth keeps clear of the borders, where
    // rounding could pick the neighbouring star.
    const float value = 0.2f * k + 0.1f;
    star->AddButton([slider, value] { slider->slider()->SetValue(value); });
    StarGlyph(star, "lit", 140, theme::Gold());
    // The gray star is made after the lit one and covers it, so hiding the gray one lights the
    // star. That is why rate keeps just the gray nodes.
    rate.grayStar[static_cast<std::size_t>(k)] = StarGlyph(star, "gray", 140, Rgb(0xd6cbb8));
  }
  LocalizedText(game, card, "hint", {0, 110}, {780, 60}, "四星或五星将打开商店的评价页", 30, Rgb(0x9a8a72));

  Node* later =
      ButtonNode(card, "later", {0, 280}, {460, 120}, "round:60", theme::Accent(0), [&rate] { rate.CloseRatePanel(); });
  LocalizedText(game, later, "label", {0, 0}, {420, 90}, "以后再说", 44, theme::White());
  Node* close =
      ButtonNode(card, "close", {390, -360}, {90, 90}, "circle", theme::Red(), [&rate] { rate.CloseRatePanel(); });
  Glyph(close, "icon", {0, 0}, 50, "✖", theme::White());

  rate.slider = slider;
  rate.close = close;
  rate.close1 = later;
  rate.ratePanel = panel;
  // The prompt sits over the main screen without leaving it.
  ui.mainPanelChildPanel.push_back(panel);

  if (Node* row = game.Find("main/menu/card/rate")) {
    Node* menu = game.Find("main/menu");
    // The menu is closed before the prompt opens, so the two are not on screen together.
    row->button()->onClick = [&rate, menu] {
      platform::SetActive(menu, false);
      rate.ShowRatePanel();
    };
    row->SetActive(true);
  }
}
