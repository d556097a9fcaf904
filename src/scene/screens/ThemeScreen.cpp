/*
 * Builds the map screen, with one card per map, and connects the main screen's existing nodes to
 * ThemeManager. Tapping a card calls SwitchTheme, while the texts, badges, backgrounds and lists
 * stored in the manager are what it has at hand to show the change. The main screen's backgrounds,
 * lists and menu are looked up by path, so they must be built before this runs.
 */
#include "scene/screens/ThemeScreen.h"

#include <string>

#include "progression/ThemeManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

constexpr const char* kMapNames[] = {"现代都市", "古代生活"};

void BuildMapCard(Game& game, Node* screen, ThemeManager& themes, int t) {
  const auto i = static_cast<std::size_t>(t);
  // The card itself is the button. Card 0 is centred at -330 and card 1 at 430; with a height of
  // 700 that leaves a gap of 60 between them.
  Node* card = ButtonNode(screen, "card" + std::to_string(t), {0, -330 + 760.f * t}, {960, 700}, "round:48",
                          theme::Card(), [&themes, t] { themes.SwitchTheme(t); });
  Node* preview = Panel(card, "preview", {0, -90}, {900, 460}, "bg:" + std::to_string(t), theme::White());
  // Pictures lying on the card must not catch taps, or a tap there would miss the card's button.
  // The plate and both badges do the same.
  preview->image()->raycastTarget = false;
  Node* plate = Panel(card, "plate", {0, 250}, {900, 150}, "round:36", theme::Bar(t));
  plate->image()->raycastTarget = false;
  LocalizedText(game, plate, "name", {-200, 0}, {440, 100}, kMapNames[t], 56, theme::White(), TextAlign::Left)
      ->label()
      ->bold = true;
  Glyph(plate, "cash", {140, 0}, 64, "💰", theme::Gold());
  themes.themeMoneyText[i] = Text(plate, "money", {320, 0}, {250, 90}, "0", 48, theme::White(), TextAlign::Left);
  Node* banked = Panel(card, "banked", {250, -280}, {360, 80}, "round:40", theme::Green());
  banked->image()->raycastTarget = false;
  banked->AddLabel("", 40, theme::White());
  banked->SetActive(false);
  themes.themeBankedText[i] = banked;
  Node* token = Panel(card, "token", {-330, -280}, {240, 80}, "round:40", theme::Gold());
  token->image()->raycastTarget = false;
  LocalizedText(game, token, "label", {0, 0}, {220, 70}, "当前", 40, theme::Ink());
  token->SetActive(false);
  themes.themeToken[i] = token;
}

}  // namespace

void BuildThemeScreen(Game& game, Node& main, UIManager& ui, ThemeManager& themes, TipsManager& tips) {
  Node* screen = ui.UIPanel[static_cast<int>(UIType::theme)];
  ScreenBackdrop(screen, tips);
  ScreenHeader(game, screen, tips, "地图", [&ui] { ui.ReturnFormerUI(); });
  for (int t = 0; t < 2; ++t) BuildMapCard(game, screen, themes, t);

  for (int t = 0; t < 2; ++t) {
    const auto i = static_cast<std::size_t>(t);
    themes.Bg[i] = main.FindChild("background" + std::to_string(t));
    themes.themeBgSprite[i] = "bg:" + std::to_string(t);
    themes.themeObj[i] = game.Find("main/list/" + std::to_string(t));
    themes.menuTips[i] = game.Find("main/bottom/menu/tips" + std::to_string(t));
    // Each map's name heads its list, in the room above the first row.
    if (Node* content = game.Find("main/list/" + std::to_string(t) + "/business")) {
      // Placed from the content's top edge, so the list must already have its height. For a height
      // of 2000 the centre is at -922, which leaves 30 free above the 96 high title.
      Node* title = Panel(content, "title", {0, -content->size.y / 2 + 78}, {460, 96}, "round:48", theme::Bar(t));
      title->image()->raycastTarget = false;
      LocalizedText(game, title, "label", {0, 0}, {420, 80}, kMapNames[t], 46, theme::White())->label()->bold = true;
      themes.themeTitle[i] = title;
    }
  }
  // The slot's earlier handler is replaced, and the slot is switched on once it has somewhere to
  // lead.
  if (Node* slot = game.Find("main/bottom/theme")) {
    slot->button()->onClick = [&ui] { ui.SwitchUI(static_cast<int>(UIType::theme)); };
    slot->SetActive(true);
  }
}
