#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Node.h"

class Game;
class TipsManager;
class UIManager;

// The widget kit every screen builder uses: nodes in reference units (1080 × 1920, y down,
// positions are centre offsets from the parent's centre). Primitives in SceneKit.cpp, the
// frames of screens and cards in KitFrames.cpp, buttons, bars and slots in KitControls.cpp.
namespace scene {

// ---- Primitives

platform::Color Rgb(unsigned hex, float alpha = 1);

platform::Node* Box(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size);
platform::Node* Panel(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size,
                      std::string sprite, platform::Color color);
platform::Node* Text(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size,
                     std::string text, float fontSize, platform::Color color,
                     platform::TextAlign align = platform::TextAlign::Center);
// A label filled from its language key on creation.
platform::Node* LocalizedText(Game& game, platform::Node* parent, std::string_view name, platform::Vec2 pos,
                              platform::Vec2 size, std::string key, float fontSize, platform::Color color,
                              platform::TextAlign align = platform::TextAlign::Center);
platform::Node* ButtonNode(platform::Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size,
                           std::string sprite, platform::Color color, std::function<void()> onClick);
platform::Node* Glyph(platform::Node* parent, std::string_view name, platform::Vec2 pos, float size,
                      const std::string& glyph, platform::Color color);
// A small red dot in the top-right corner of its parent, hidden at first.
platform::Node* HintDot(platform::Node* parent, std::string_view name);
// A full-screen dimmer that swallows clicks, for modal panels.
platform::Node* Dimmer(platform::Node* parent, float alpha = 0.55f);

// ---- Frames of full screens

// A booster screen of the stack: opaque backdrop, dark top bar with an icon and the title,
// and a back button that returns to the screen before. Returns the area below the bar.
platform::Node* ScreenFrame(Game& game, platform::Node& screen, UIManager& ui, const std::string& titleKey,
                            const std::string& glyph);
// A counter chip in the top bar of a screen frame (icon and value); returns the value label.
platform::Node* BarChip(platform::Node* screen, const std::string& name, float x, const std::string& glyph,
                        platform::Color iconColor);
// The current map's scenery under a veil (both maps' pictures, each shown while its map is
// the current one), for the screens that keep the map's look.
void ScreenBackdrop(platform::Node* screen, TipsManager& tips);
// Their header bar in the map's colours: title (returned) and a back button that calls onBack.
platform::Node* ScreenHeader(Game& game, platform::Node* screen, TipsManager& tips, const std::string& titleKey,
                             std::function<void()> onBack);

// ---- Cards over the current screen

// Where a card sits and puts its ribbon title and its round close button.
struct CardLook {
  float dimmer;           // the dimmer's darkness
  float cardY;            // the card's centre
  float ribbonDown;       // the ribbon's centre below the card's top
  platform::Vec2 ribbon;  // the ribbon's size (its radius is half its height)
  bool ribbonCatches;     // whether the ribbon takes the taps over it
  bool titleOnRibbon;     // the title is the ribbon's child (else the card's, over the ribbon)
  platform::Vec2 title;   // the title's box
  float titleFont;
  platform::Vec2 closeIn;  // the close button's centre, in from the card's top-right corner
  float close;             // the close button's diameter (0: no close button)
  float closeIcon;
};
// A panel of its own over the screen (booster panels): its dimmer takes every tap.
inline constexpr CardLook kPanelCard{0.6f, -20, 20, {640, 120}, false, true, {600, 96}, 54, {50, 50}, 96, 50};
// The reward screens (gift, wheel, tasks).
inline constexpr CardLook kRewardCard{0.6f, 0, 20, {620, 130}, true, false, {560, 100}, 58, {40, 40}, 110, 56};
// The UFO's offer, smaller and higher.
inline constexpr CardLook kOfferCard{0.55f, -60, 60, {580, 120}, true, false, {520, 90}, 52, {40, 50}, 100, 52};

struct Card {
  platform::Node* card = nullptr;
  platform::Node* close = nullptr;
};
// A dimmer over the screen and a card (named "card") on it with a ribbon title and, when its
// look has one, a close button ("close") that calls onClose.
Card BuildCard(Game& game, platform::Node* screen, const CardLook& look, platform::Vec2 size,
               const std::string& titleKey, std::function<void()> onClose);
// A modal panel named `name` under root, hidden at first, holding a kPanelCard; returns the
// card (the panel is its parent).
platform::Node* ModalCard(Game& game, platform::Node& root, const std::string& name, platform::Vec2 cardSize,
                          const std::string& titleKey, std::function<void()> onClose);

// ---- Controls

// Where a wide round icon button puts its icon and caption, in parts of its height; the
// caption's size is a part of the height, or `fixedFont` when that is set.
struct IconButtonLook {
  float iconInset;      // the icon's centre in from the left edge
  float captionCut;     // the caption's box is this much narrower than the button
  float captionHeight;  // the caption box's height
  float textFont;       // plain captions
  float keyFont;        // captions from the language file
  float fixedFont;      // 0: the parts above
};
// Booster screens and panels: captions that grow with the button.
inline constexpr IconButtonLook kPanelButton{0.5f, 1.2f, 0.8f, 0.38f, 0.34f, 0};
// The reward cards: one caption size for every button.
inline constexpr IconButtonLook kCardButton{0.55f, 1.1f, 0.7f, 0, 0, 42};

// A button's caption: a language key, or plain text (prices, counts).
struct Caption {
  std::string text;
  bool localized = true;
};
inline Caption Key(std::string key) { return {std::move(key), true}; }
inline Caption Plain(std::string text) { return {std::move(text), false}; }

// A wide round button with an icon glyph at its left and a bold caption ("icon", "label").
platform::Node* IconButton(Game& game, platform::Node* parent, const std::string& name, platform::Vec2 pos,
                           platform::Vec2 size, platform::Color color, const std::string& glyph, const Caption& caption,
                           std::function<void()> onClick, const IconButtonLook& look = kPanelButton);
// A rewarded-video button: announces the tag to the video dispatch and asks for a video.
platform::Node* VideoButton(Game& game, platform::Node* parent, const std::string& name, platform::Vec2 pos,
                            platform::Vec2 size, const std::string& tag, const std::string& key);
// A round bar from 0 to 1: a slider on the returned node whose "fill" follows its value.
platform::Node* ProgressBar(platform::Node* parent, const std::string& name, platform::Vec2 pos, platform::Vec2 size,
                            platform::Color fill, platform::Color track = Rgb(0x000000, 0.35f));
// A burst effect for rewards, over its parent.
platform::Node* RewardEffect(platform::Node* parent, const std::string& name, platform::Vec2 size,
                             platform::Color color);
// Wires a hidden entry slot of the main screen (looked up once, here) and shows it; returns
// the slot, or null when this build has none at that path.
platform::Node* WireSlot(Game& game, const std::string& path, std::function<void()> onClick);

}  // namespace scene
