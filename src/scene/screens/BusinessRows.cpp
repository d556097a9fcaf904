/*
 * Builds the main screen's two scrolling lists of ten businesses, one list per map, with the boost
 * strip below them and the milestone popups above. Nodes are stored in BusinessManager's arrays
 * under the business index b, 0 to 9 for the city and 10 to 19 for the old town, and the manager
 * drives them from there. Taps go the other way, through handlers that call the manager with b.
 * Looks must be set before any row is built, since the rows read their sprites and colours from
 * the manager.
 */
#include "scene/screens/BusinessRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "economy/BusinessCatalogue.h"
#include "economy/BusinessManager.h"
#include "platform/Layout.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"

using namespace scene;
using platform::Color;
using platform::Node;
using platform::TextAlign;

namespace {

constexpr float kRowHeight = 440;
constexpr float kListPad = 150;
// Ten rows of 440 and a pad of 150 at each end make 4700.
constexpr float kContentHeight = 2 * kListPad + 10 * kRowHeight;
// Measured from the top of a 1920-high screen. Code that uses it subtracts 960 to get to
// coordinates counted from the centre.
constexpr float kListTop = 300;
constexpr float kListHeight = 1216;
// The list ends at 300 + 1216 = 1516, and the strip fills 1516 to 1720 right below it.
constexpr float kStripHeight = 204;
// Taken from the manager's BarSegments, so that the bar built here and the repainting there agree
// on the number of segments.
constexpr int kSegments = BusinessManager::BarSegments::kCount;
constexpr float kMilestoneSeconds = 2.2f;

// Each map has its own look: cool glass and blue for the city, parchment and vermilion for
// the old town.
struct RowStyle {
  // StyleOf fills these by position and they all have the same type, so a field added or moved
  // here without the same change there would silently shift the colours.
  Color card, cardEdge, iconBg, icon, ink, soft, accent, button, buttonInk, lockCard, lockInk, track, belt;
};

// Map 0 gets the city's colours; any other index gets the old town's.
RowStyle StyleOf(int t) {
  if (t == 0)
    return {Rgb(0xf3f7ff, 0.97f), Rgb(0x2e8bff, 0.9f), Rgb(0xdce9ff), Rgb(0x1f5fbf), Rgb(0x14213d),
            Rgb(0x5b6b88),        Rgb(0x2e8bff),       Rgb(0x23b26d), Rgb(0xffffff), Rgb(0x1b2638, 0.94f),
            Rgb(0xc9d6ee),        Rgb(0x1b2a44),       Rgb(0x8fa3c4)};
  return {Rgb(0xfbefd5, 0.97f), Rgb(0xa4472f, 0.9f), Rgb(0xf0d9a8), Rgb(0x8c2f1b), Rgb(0x3b210f),
          Rgb(0x7a5a3a),        Rgb(0xc8553d),       Rgb(0xd08a1e), Rgb(0xfff6e0), Rgb(0x3d2413, 0.94f),
          Rgb(0xe9cfa0),        Rgb(0x4a2a14),       Rgb(0xa57a4f)};
}

// The centre of row r, counted from the content's middle. Row 0 is at -2350 + 150 + 220 = -1980
// and row 9 at 1980, so the rows are symmetric.
float RowCentre(int r) { return -kContentHeight / 2 + kListPad + r * kRowHeight + kRowHeight / 2; }

// A dark overlay that starts hidden. The caller stores it or leaves it where the manager can reach
// it, to be shown when something can't be afforded.
Node* Shade(Node* parent, std::string_view name, platform::Vec2 size, float alpha) {
  Node* n = Panel(parent, name, {0, 0}, size, "round:30", {0, 0, 0, alpha});
  n->SetActive(false);
  return n;
}

// Builds the production bar in layers: track, segments, shine and, on top, the profit text, which
// stays readable over all of them. The slider on the bar node holds the value, and the segments
// only display it.
void BuildProgressBar(BusinessManager& m, Node* panel, int b, const RowStyle& s) {
  const auto i = static_cast<std::size_t>(b);
  Node* bar = Box(panel, "progress", {125, -88}, {730, 84});
  auto& slider = bar->AddSlider();
  Node* track = Panel(bar, "progress0", {0, 0}, {730, 84}, m.progressGreen[0].sprite, m.progressGreen[0].color);
  track->image()->raycastTarget = false;
  Node* fill = Box(bar, "progress1", {0, 0}, {714, 68});
  const float segW = 714.f / kSegments;
  std::array<platform::Image*, kSegments> segments{};
  for (int k = 0; k < kSegments; ++k) {
    // Segment k is centred half a segment past its left edge, counted from -357. With ten
    // segments, for instance, each would be 71.4 wide and the first centred at -321.3. The 6 taken
    // off the width leaves a gap between neighbours.
    Node* seg = Panel(fill, "segment" + std::to_string(k), {-357 + segW * (k + 0.5f), 0}, {segW - 6, 64},
                      m.progressGreen[1].sprite, m.progressGreen[1].color);
    seg->image()->fill = platform::Image::Fill::Horizontal;
    // Empty at first, in agreement with paint.painted = 0 below. As only crossed segments are
    // repainted, a segment that started filled would stay wrong.
    seg->image()->fillAmount = 0;
    seg->image()->raycastTarget = false;
    segments[static_cast<std::size_t>(k)] = seg->image();
  }
  // The segments follow the slider wherever the manager sets it (only the segments the value
  // crossed are repainted), so no frame visits the bars.
  BusinessManager::BarSegments& paint = m.barSegments[i];
  // This points into the slider itself, so the slider must live as long as the manager uses the
  // segments.
  paint.value = &slider.value;
  paint.painted = 0;
  paint.segments = segments;
  Node* full = Panel(bar, "progressMax", {0, 0}, {714, 68}, "shine", Rgb(0xfff3a0, 0.95f));
  full->image()->raycastTarget = false;
  full->AddAnimator().Play("progressMax");
  // Hidden until the manager shows it in place of the segments' progress.
  full->SetActive(false);
  Node* profit = Text(bar, "profit", {0, 0}, {690, 74}, "0", 44, theme::White());
  profit->label()->bold = true;
  m.productProgress[i] = bar;
  m.progress0[i] = track;
  m.progress1[i] = fill;
  m.productProgressMax[i] = full;
  m.businessProfit[i] = profit;
  (void)s;
}

// Builds the visible card of an unlocked business. The images that could cover a control have
// raycastTarget off, because the card's taps are handled by separate nodes that BuildLevelUp adds
// to the row.
void BuildPanel(Game& game, BusinessManager& m, Node* row, int b, const RowStyle& s) {
  const auto i = static_cast<std::size_t>(b);
  // Businesses 0 to 9 give 0 and 10 to 19 give 1; b = 13 belongs to map 1.
  const int t = b / 10;
  Node* panel = Panel(row, "panel", {0, 0}, {1020, 410}, "round:40", s.card);
  panel->image()->raycastTarget = false;
  Panel(panel, "edge", {0, 198}, {960, 8}, "round:4", s.cardEdge)->image()->raycastTarget = false;

  Node* icon = Panel(panel, "iconBg", {-380, -40}, {230, 230}, "circle", s.iconBg);
  icon->image()->raycastTarget = false;
  Glyph(icon, "icon", {0, 0}, 150, business::kTrackGlyphs[i], s.icon);
  Node* prompt = Glyph(icon, "clickIma", {70, 70}, 90, "👆", s.accent);
  prompt->AddAnimator().Play("clickIma");
  // The tapping hand hangs under the icon's disc, but the tap itself is caught by the row's "tap"
  // node.
  m.clickIma[i] = prompt;
  Node* particle = Box(icon, "upParticle", {0, 0}, {300, 300});
  particle->AddParticle("shine", Rgb(0xffe680, 0.9f));
  m.upParticle[i] = particle;

  Node* levelBadge = Panel(panel, "levelBadge", {-380, 122}, {180, 58}, "round:29", s.accent);
  levelBadge->image()->raycastTarget = false;
  m.businessLevel[i] = Text(levelBadge, "level", {0, 0}, {170, 54}, "1", 38, theme::White());
  m.businessLevel[i]->label()->bold = true;
  Node* milestoneTrack = Panel(panel, "milestoneTrack", {-380, 172}, {200, 16}, "round:8", Rgb(0x000000, 0.18f));
  milestoneTrack->image()->raycastTarget = false;
  // A horizontal fill from 0 to 1 over the track of the same size, showing the way to the next
  // milestone.
  Node* milestone = Panel(milestoneTrack, "milestone", {0, 0}, {200, 16}, "round:8", theme::Gold());
  milestone->image()->fill = platform::Image::Fill::Horizontal;
  milestone->image()->fillAmount = 0;
  milestone->image()->raycastTarget = false;
  m.achievementProgress[i] = milestone;

  // The manager's badge sits on the icon's shoulder, clear of the profit bar.
  Node* managerBg = Panel(panel, "managerBg", {-296, -132}, {78, 78}, "circle", Rgb(0xffffff, 0.95f));
  managerBg->image()->raycastTarget = false;
  // Everyone starts with the faded look of a missing manager, which SetLooks must have set by now.
  // The white disc behind it stays the same whichever look is put in.
  Node* manager = Panel(panel, "manager", {-296, -132}, {62, 62}, m.nonManager.sprite, m.nonManager.color);
  manager->image()->raycastTarget = false;
  m.managerIma[i] = manager;
  Node* badge = Panel(panel, "goldBadge", {-486, -160}, {96, 52}, "round:26", theme::Gold());
  badge->image()->raycastTarget = false;
  Text(badge, "text", {0, 0}, {90, 48}, "x8", 32, Rgb(0x5a3a00))->label()->bold = true;
  // Shown only while the ×8 profit applies, so it starts hidden.
  badge->SetActive(false);
  m.goldBuffLable[i] = badge;

  Node* name =
      LocalizedText(game, panel, "name", {105, -163}, {650, 52}, business::kTrackNames[i], 40, s.ink, TextAlign::Left);
  name->label()->bold = true;
  BuildProgressBar(m, panel, b, s);

  Node* belt = Panel(panel, "belt", {125, 0}, {730, 50}, "round:25", s.belt);
  belt->image()->raycastTarget = false;
  belt->AddAnimator().Play("conveyor");
  m.conveyorAnimator[i] = belt;
  // The belt carries what the business makes; its caption says so.
  LocalizedText(game, belt, "caption", {-255, 0}, {200, 40}, "生产线", 26, theme::White(), TextAlign::Left);
  Node* product = Glyph(belt, "product", {0, 0}, 44, business::kTrackGlyphs[i], s.icon);
  // The glyph and the belt have separate animators, stored in separate arrays, so the manager can
  // run them independently.
  product->AddAnimator().Play("product");
  m.productAnimator[i] = product;

  Node* timer = Panel(panel, "timer", {400, 112}, {180, 130}, "round:30", Rgb(0x000000, t == 0 ? 0.08f : 0.1f));
  timer->image()->raycastTarget = false;
  Glyph(timer, "clock", {0, -34}, 40, "⏱", s.soft);
  // The timer panel spans x = 310 to 490 and so begins exactly where the level-up button ends.
  // Widening either one makes them overlap.
  m.businessProductLastTimeText[i] = Text(timer, "countdown", {0, 22}, {176, 56}, "00:00:00", 34, s.ink);
  m.business[i] = panel;
}

// Adds the row's two controls, the level-up button and the tap area for producing. They are
// children of the row and not of the card, and they come after it so that they lie on top.
void BuildLevelUp(BusinessManager& m, Node* row, int b, const RowStyle& s) {
  const auto i = static_cast<std::size_t>(b);
  Node* button =
      ButtonNode(row, "levelUp", {35, 112}, {550, 130}, "round:34", s.button, [&m, b] { m.BusinessLvUpClick(b); });
  m.LvUpNum[i] = Text(button, "count", {-130, -32}, {260, 50}, "x1", 34, s.buttonInk, TextAlign::Left);
  m.LvUpMoneyText[i] = Text(button, "price", {40, 22}, {440, 70}, "0", 52, s.buttonInk, TextAlign::Center);
  m.LvUpMoneyText[i]->label()->bold = true;
  Glyph(button, "coin", {-220, 22}, 54, "💰", theme::Gold());
  // Added after the labels so that it dims the count and the price too.
  m.cantLvUpIma[i] = Shade(button, "cantLvUp", {550, 130}, 0.45f);
  m.lvUpButton[i] = button;

  // An invisible square of 240 over the icon's disc of 230, so a tap slightly beside the disc
  // still starts production.
  Node* tap = Box(row, "tap", {-380, -40}, {240, 240});
  tap->AddButton([&m, b] { m.Product(b); });
  m.businessTap[i] = tap;
}

// Builds the locked card. It has the size of the open card and is added after the controls, so
// while it shows, a tap anywhere on it asks the manager to unlock business b and can't reach the
// buttons beneath.
void BuildCover(Game& game, BusinessManager& m, Node* row, int b, const RowStyle& s) {
  const auto i = static_cast<std::size_t>(b);
  Node* cover =
      ButtonNode(row, "unlock", {0, 0}, {1020, 410}, "round:40", s.lockCard, [&m, b] { m.UnlockBusiness(b); });
  // The shade must stay the plate's first child: the affordability refresh reaches it there.
  Node* plate = Panel(cover, "plate", {150, 70}, {560, 140}, "round:40", s.button);
  plate->image()->raycastTarget = false;
  // The shade is created before the caption and the price, which keeps it the first child and
  // leaves both texts undimmed. It takes no taps, so pressing a plate that is too dear still
  // reaches the cover's button.
  Shade(plate, "shade", {560, 140}, 0.55f)->image()->raycastTarget = false;
  LocalizedText(game, plate, "caption", {0, -36}, {520, 50}, "解锁", 34, s.buttonInk);
  m.businessUnlockMoney[i] = Text(plate, "price", {0, 22}, {520, 70}, "0", 52, s.buttonInk);
  m.businessUnlockMoney[i]->label()->bold = true;
  Node* iconBg = Panel(cover, "iconBg", {-350, 0}, {220, 220}, "circle", Rgb(0xffffff, 0.1f));
  iconBg->image()->raycastTarget = false;
  // The icon uses the lock colour at an alpha of 0.55, so that it stays fainter than the padlock
  // and the name.
  Glyph(iconBg, "icon", {0, 0}, 140, business::kTrackGlyphs[i], {s.lockInk.r, s.lockInk.g, s.lockInk.b, 0.55f});
  Glyph(iconBg, "lock", {70, 70}, 70, "🔒", s.lockInk);
  LocalizedText(game, cover, "name", {150, -80}, {560, 70}, business::kTrackNames[i], 48, s.lockInk);
  m.businessUnlockBg[i] = cover;
}

// The offer says what it gives (profit ×8) and what it costs (10 gold medals).
void BuildGoldMarker(Game& game, BusinessManager& m, Node* row, int b) {
  // The marker comes last in the row and covers the whole card, so while it shows, a tap on the
  // card buys the boost and neither levels up nor unlocks. It starts hidden.
  Node* marker =
      ButtonNode(row, "goldBuff", {0, 0}, {1020, 410}, "round:40", Rgb(0xffc531, 0.35f), [&m, b] { m.BuyGoldBuff(b); });
  Node* chip = Panel(marker, "chip", {0, 0}, {600, 150}, "round:75", Rgb(0xffc531));
  chip->image()->raycastTarget = false;
  Node* gives = LocalizedText(game, chip, "gives", {-110, -24}, {340, 56}, "利润", 40, Rgb(0x5a3a00));
  gives->label()->bold = true;
  // The x8 here and the 10 below are written out and not read from the manager, so a change to the
  // offer must be made in both places.
  Text(chip, "text", {-110, 30}, {340, 64}, "x8", 60, Rgb(0x5a3a00))->label()->bold = true;
  Node* price = Panel(chip, "price", {170, 0}, {220, 110}, "round:55", Rgb(0x5a3a00));
  price->image()->raycastTarget = false;
  Text(price, "amount", {-36, 0}, {120, 80}, "10", 54, theme::White())->label()->bold = true;
  Glyph(price, "gold", {52, 0}, 64, "🏅", theme::Gold());
  marker->SetActive(false);
  m.goldBuff[static_cast<std::size_t>(b)] = marker;
}

// A decoration rides in its card's top-right corner, beside the name and above the bars.
Node* Decoration(Node* content, const std::string& name, platform::Vec2 pos, const std::string& glyph, Color c) {
  // The name serves both as the node's name and as the animation state to play; renaming the node
  // also changes which state is asked for.
  Node* n = Glyph(content, name, pos, 64, glyph, c);
  n->AddAnimator().Play(name);
  return n;
}

// Builds one map's whole list: the scroll view, its ten rows and its decorations. Within a row the
// order of the calls is the stacking order, from the card up through the controls and the locked
// cover to the gold marker.
void BuildList(Game& game, BusinessManager& m, Node* main, int t) {
  const RowStyle s = StyleOf(t);
  // The first call creates the shared "list" node and the second finds it, so both maps' views end
  // up under one parent.
  Node* lists = main->FindChild("list") ? main->FindChild("list") : Box(main, "list", {0, 0}, {1080, 1920});
  // The view's centre is 300 + 608 - 960 = -52, which makes it cover 300 to 1516 on the screen.
  Node* view = Box(lists, std::to_string(t), {0, kListTop + kListHeight / 2 - 960}, {1080, kListHeight});
  Node* content = Box(view, "business", {0, 0}, {1080, kContentHeight});
  auto& scroll = view->AddScrollView(content);
  scroll.contentHeight = kContentHeight;
  scroll.verticalPosition = 1;
  if (t == 0) {
    // Scrolling closes the particles of this map's list; each map has its own function for that.
    scroll.onValueChanged = [&m](float) { m.CloseBusinessParticle(); };
    m.business0View = view;
    m.content = content;
  } else {
    scroll.onValueChanged = [&m](float) { m.CloseBusinessParticleTheme1(); };
    m.business1View = view;
    m.content1 = content;
  }
  for (int r = 0; r < 10; ++r) {
    // Row 3 of the second map is business 13. Every builder below gets this global index and not
    // the row number.
    const int b = t * 10 + r;
    Node* row = Box(content, std::to_string(b), {0, RowCentre(r)}, {1080, kRowHeight});
    BuildPanel(game, m, row, b, s);
    BuildLevelUp(m, row, b, s);
    BuildCover(game, m, row, b, s);
    BuildGoldMarker(game, m, row, b);
  }
  if (t == 0) {
    const Color sparkle = Rgb(0xfff6c0, 0.9f);
    // The first sparkle lies in the pad above row 0, at -2280. The others sit 5 above the lower
    // edges of rows 4 and 6, at -5 and 875, and the x position alternates between left and right.
    const float ys[3] = {-kContentHeight / 2 + 70, RowCentre(4) + 215, RowCentre(6) + 215};
    for (int k = 0; k < 3; ++k) {
      Node* p = Box(content, "sparkle" + std::to_string(k), {k == 1 ? 380.f : -380.f, ys[k]}, {260, 120});
      auto& effect = p->AddParticle("shine", sparkle);
      effect.duration = 1.6f;
      // The effect is restarted so that the new duration applies from the beginning.
      effect.Restart();
      m.businessParticle[static_cast<std::size_t>(k)] = p;
    }
    m.business7 = Decoration(content, "business7", {462, RowCentre(7) - 168}, "🏗", Rgb(0x2e8bff));
    m.business8 = Decoration(content, "business8", {462, RowCentre(8) - 168}, "🚚", Rgb(0x2e8bff));
  } else {
    // RowCentre takes the row within the map, so business 12 uses row 2. The offset of -168 puts
    // the decoration near the top of that card.
    m.business12 = Decoration(content, "business12", {462, RowCentre(2) - 168}, "🏮", Rgb(0xc8553d));
    m.business13 = Decoration(content, "business13", {462, RowCentre(3) - 168}, "♨", Rgb(0xc8553d));
    m.business19 = Decoration(content, "business19", {462, RowCentre(9) - 168}, "🎲", Rgb(0xc8553d));
  }
  // The city's list is the one shown at first. Both lists are built in full, so a change of map
  // only has to switch views.
  view->SetActive(t == 0);
  // Done after the rows are in place, so that the content is moved to the scroll position set
  // above.
  platform::ApplyScroll(*view);
}

// Returns the time label and not the chip, since the countdown is the part that changes.
Node* Chip(Node* strip, const std::string& name, float x, const std::string& glyph, Color iconColor) {
  Node* chip = Panel(strip, name, {x, 0}, {250, 110}, "round:55", Rgb(0xffffff, 0.18f));
  chip->image()->raycastTarget = false;
  Glyph(chip, "icon", {-82, 0}, 64, glyph, iconColor);
  return Text(chip, "time", {36, 0}, {168, 70}, "00:00:00", 36, theme::White());
}

void BuildStrip(BusinessManager& m, Node* main) {
  // The centre is 300 + 1216 + 102 - 960 = 658, directly under the list.
  Node* strip = Panel(main, "boostBar", {0, kListTop + kListHeight + kStripHeight / 2 - 960}, {1080, kStripHeight},
                      "round:0", Rgb(0x0b1220, 0.72f));
  m.menuBg = strip;
  // The button's look comes from the manager's UpType, which SetLooks doesn't fill, so it must
  // already hold its first entry here.
  Node* mode = ButtonNode(strip, "lvUpType", {-405, 0}, {210, 120}, m.UpType[0], theme::Accent(0),
                          [&m] { m.SwichiLvUpTypeClick(); });
  m.ima_switchLvUpType = mode;
  m.lvUpTypeText = Text(mode, "mode", {0, 0}, {200, 90}, "x1", 52, theme::White());
  m.lvUpTypeText->label()->bold = true;
  Node* gold =
      ButtonNode(strip, "goldBuff", {-175, 0}, {190, 120}, "round:60", theme::Gold(), [&m] { m.ShowGoldBuffPanel(); });
  Glyph(gold, "icon", {-40, 0}, 64, "🏅", Rgb(0x8a5a00));
  Text(gold, "x8", {38, 0}, {100, 70}, "x8", 40, Rgb(0x5a3a00))->label()->bold = true;
  m.rocketTimeText = Chip(strip, "rocket", 95, "🚀", Rgb(0xff8a65));
  m.doubleTimeText = Chip(strip, "double", 375, "💰", theme::Gold());
}

// Builds one milestone popup per map in the same place, each in its map's locked-card colours. The
// manager picks one, fills its icon and texts and plays the achievement state.
void BuildMilestonePopups(Game& game, BusinessManager& m, Node* main) {
  Node* layer = Box(main, "milestone", {0, 0}, {1080, 1920});
  for (int t = 0; t < 2; ++t) {
    const RowStyle s = StyleOf(t);
    Node* popup = Panel(layer, std::to_string(t), {0, -260}, {860, 260}, "round:60", s.lockCard);
    popup->image()->raycastTarget = false;
    auto& anim = popup->AddAnimator();
    anim.stateLengths.emplace(BusinessManager::kAchievementState, kMilestoneSeconds);
    // When the animation ends after 2.2 seconds the popup hides itself, so the manager needs no
    // timer for it. The node is captured by pointer, and it owns the animator that runs the
    // handler.
    anim.onStateEnd = [popup](const std::string&) { popup->SetActive(false); };
    Node* ring = Panel(popup, "ring", {-300, 0}, {190, 190}, "circle", s.iconBg);
    ring->image()->raycastTarget = false;
    Node* icon = Panel(ring, "icon", {0, 0}, {130, 130}, "glyph:🏆", s.icon);
    icon->image()->raycastTarget = false;
    Node* text = Text(popup, "text", {90, -40}, {560, 80}, "", 44, s.lockInk);
    text->label()->bold = true;
    Node* multiple = Text(popup, "multiple", {90, 50}, {560, 90}, "x2", 72, theme::Gold());
    multiple->label()->bold = true;
    popup->SetActive(false);
    m.achievementAnim[static_cast<std::size_t>(t)] = popup;
    m.achievementAnimBusinessIma[static_cast<std::size_t>(t)] = icon;
    m.achievementText[static_cast<std::size_t>(t)] = text;
    m.achievementMultipleText[static_cast<std::size_t>(t)] = multiple;
  }
  (void)game;
}

void SetLooks(BusinessManager& m) {
  // Entry 0 is the bar's track and entry 1 its segments, the order in which BuildProgressBar reads
  // them. The yellow pair has the same shapes, so changing between them only changes colours.
  m.progressGreen = {SpriteLook{"round:46", Rgb(0x0d1a12, 0.55f)}, SpriteLook{"round:10", Rgb(0x39c46e)}};
  m.progressYellow = {SpriteLook{"round:46", Rgb(0x2a1c00, 0.55f)}, SpriteLook{"round:10", Rgb(0xffc531)}};
  m.nonManager = {"glyph:👤", Rgb(0x808080, 0.35f)};
  for (std::size_t b = 0; b < BusinessManager::kBusinessCount; ++b) {
    m.managerType0[b] = {"glyph:👤", Rgb(0x2fa85a)};
    // Of the three manager looks, only this one depends on the map: blue for businesses 0 to 9,
    // red for the rest.
    m.managerType1[b] = {"glyph:👤", b < 10 ? Rgb(0x2e8bff) : Rgb(0xc8553d)};
    m.managerType2[b] = {"glyph:👑", theme::Gold()};
  }
  for (std::size_t k = 0; k < BusinessManager::kTrackCount; ++k) {
    // Track 20 lies past the twenty businesses but belongs to the city, hence the extra test.
    const bool city = k < 10 || k == 20;
    m.businessSprite[k] = {std::string("glyph:") + business::kTrackGlyphs[k], city ? Rgb(0x1f5fbf) : Rgb(0x8c2f1b)};
  }
}

}  // namespace

// The order matters twice: SetLooks comes first because the rows read its results, and the
// backdrop, lists, strip and popups are added from back to front, so the popups end up above
// everything else built here.
void BuildBusinessRows(Game& game, Node& main, BusinessManager& manager) {
  SetLooks(manager);
  // Spans 300 to 1720, the list and the strip together, with its centre at 300 + 710 - 960 = 50.
  Node* backdrop = Panel(&main, "listBg", {0, kListTop + (1720 - kListTop) / 2 - 960}, {1080, 1720 - kListTop}, "rect",
                         Rgb(0x000000, 0.12f));
  backdrop->image()->raycastTarget = false;
  manager.bottleBg = backdrop;
  for (int t = 0; t < 2; ++t) BuildList(game, manager, &main, t);
  BuildStrip(manager, &main);
  BuildMilestonePopups(game, manager, &main);
}
