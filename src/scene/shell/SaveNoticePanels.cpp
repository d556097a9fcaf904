/*
 * Builds two notices about the save and stores their nodes in SaveNotice, which can then fill in
 * the texts and show them. One is a banner without a button, the other a full-screen message that
 * is closed through CloseDamagedPanel. Both texts start empty.
 */
#include "scene/shell/SaveNoticePanels.h"

#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/SaveNotice.h"

using namespace scene;
using platform::Node;

void BuildSaveNotices(Game& game, Node& root, SaveNotice& notice) {
  // The banner lets taps through: the game goes on under it.
  Node* banner = Panel(&root, "saveNotice", {0, -620}, {1020, 150}, "round:30", Rgb(0xb3261e, 0.94f));
  banner->image()->raycastTarget = false;
  Glyph(banner, "icon", {-440, 0}, 70, "⚠", theme::White());
  notice.bannerText = Text(banner, "text", {50, 0}, {880, 130}, "", 38, theme::White());
  banner->SetActive(false);
  notice.banner = banner;

  Node* panel = Box(&root, "saveDamaged", {0, 0}, {1080, 1920});
  Dimmer(panel, 0.6f);
  Node* card = Panel(panel, "card", {0, -40}, {900, 760}, "round:48", theme::Card());
  Glyph(card, "icon", {0, -240}, 160, "⚠", theme::Red());
  notice.damagedText = Text(card, "text", {0, 0}, {820, 300}, "", 38, theme::Ink());
  Node* ok = ButtonNode(card, "ok", {0, 260}, {460, 120}, "round:60", theme::Accent(0),
                        [&notice] { notice.CloseDamagedPanel(); });
  LocalizedText(game, ok, "label", {0, 0}, {400, 90}, "知道了", 46, theme::White());
  // Hidden at the start like the banner, so nothing appears until a notice is activated through
  // the stored pointers.
  panel->SetActive(false);
  notice.damagedPanel = panel;
}
