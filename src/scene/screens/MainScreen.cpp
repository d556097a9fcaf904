#include "scene/screens/MainScreen.h"

#include <string>

#include "economy/CalculationManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

constexpr float kTop = -960;

// A counter chip of the top bar: icon and value; returns the value label.
Node* Chip(Node* bar, const std::string& name, float x, const std::string& glyph, platform::Color iconColor) {
  Node* chip = Panel(bar, name + "Chip", {x, 78}, {236, 70}, "round:35", Rgb(0x000000, 0.28f));
  chip->image()->raycastTarget = false;
  Glyph(chip, "icon", {-82, 0}, 54, glyph, iconColor);
  // The value's box starts clear of the icon; long values shrink inside it.
  return Text(chip, name, {36, 0}, {150, 64}, "0", 40, theme::White(), TextAlign::Left);
}

void BuildTopBar(Node* main, CalculationManager& wallet) {
  for (int t = 0; t < 2; ++t) {
    Node* bar = Panel(main, "top" + std::to_string(t), {0, kTop + 150}, {1080, 300}, "round:0", theme::Bar(t));
    bar->SetActive(t == 0);
    Glyph(bar, "cashIcon", {-440, -48}, 92, "💰", theme::Gold());
    // Each theme keeps its own cash; only the current theme's bar shows.
    // Between the cash icon and the angel chip, never under either.
    Node* money = Text(bar, "money", {-10, -62}, {620, 96}, "0", 80, theme::White());
    money->label()->bold = true;
    // A tap shows the amount in full, or in scientific notation when it is too long for that.
    money->AddButton([&wallet, t] { wallet.ShowFullMoney(t); });
    wallet.playerMoneyText[t] = money;
    // What the map earns a second by itself, under the cash.
    Text(bar, "income", {-10, 16}, {300, 36}, "$0", 30, Rgb(0xbfe6a0));
    // The angels held, named, over the ones the next exchange would bring.
    Node* angels = Panel(bar, "angels", {420, -50}, {210, 104}, "round:38", Rgb(0xffffff, 0.16f));
    Glyph(angels, "icon", {-70, 0}, 56, "👼", Rgb(0xfff2b0));
    wallet.angelHeldInMain[static_cast<std::size_t>(t)] =
        Text(angels, "held", {30, -22}, {140, 40}, "", 26, theme::White(), TextAlign::Left);
    wallet.angelNumInMain[t] = Text(angels, "count", {30, 22}, {140, 44}, "+0", 32, Rgb(0xfff2b0), TextAlign::Left);
  }
  // The shared counters sit on a strip drawn over both bars.
  Node* strip = Box(main, "counters", {0, kTop + 150}, {1080, 300});
  wallet.diaNumInMain = Chip(strip, "dia", -390, "💎", theme::Dia());
  wallet.goldNumInMain = Chip(strip, "gold", -130, "🏅", theme::Gold());
  wallet.boostNumInMain = Chip(strip, "boost", 130, "⚡", Rgb(0xffe066));
  wallet.moneyBoxNumInMain = Chip(strip, "moneyBox", 390, "🐷", Rgb(0xff9eb5));
  wallet.boostNumInMain->label()->text = "1";
}

// Entry slots of features: each feature's screen builder finds its slot, wires it and shows
// it; a slot whose feature is not in the scene stays hidden, so no control is dead.
struct EntrySlot {
  const char* name;
  const char* key;
  const char* glyph;
};

// The bottom bar, left to right after the menu button.
constexpr EntrySlot kBottomSlots[] = {{"manager", "经理", "👔"},
                                      {"upgrade", "升级商店", "⏫"},
                                      {"angel", "天使", "👼"},
                                      {"theme", "地图", "🗺"},
                                      {"task", "任务", "📋"}};
// The column on the right edge above the strip.
constexpr EntrySlot kSideSlots[] = {{"gift", "签到", "🎁"}, {"turntable", "转盘", "🎡"}, {"timeTools", "时光机", "⏳"}};
// The menu, two columns.
constexpr EntrySlot kMenuSlots[] = {{"settings", "设置", "⚙"},    {"timeTools", "时光机", "⏳"},
                                    {"boost", "利润加成", "📈"},   {"exchange", "兑换金牌", "🏅"},
                                    {"achievement", "成就", "🏆"}, {"career", "生涯", "📊"},
                                    {"rate", "评价", "⭐"},        {"feedback", "反馈", "💬"}};

// Returns the menu button, wired once the menu exists.
Node* BuildBottomBar(Game& game, Node* main, CalculationManager& wallet) {
  Node* bottom = Panel(main, "bottom", {0, 960 - 100}, {1080, 200}, "round:0", Rgb(0x000000, 0.35f));
  Node* menuButton = ButtonNode(bottom, "menu", {-420, 0}, {150, 150}, "round:75", theme::Accent(0), {});
  Glyph(menuButton, "icon", {0, 0}, 80, "☰", theme::White());
  for (int t = 0; t < 2; ++t) wallet.tipsMenu[t] = HintDot(menuButton, "tips" + std::to_string(t));
  float x = -250;
  for (const EntrySlot& e : kBottomSlots) {
    Node* slot = ButtonNode(bottom, e.name, {x, -6}, {150, 150}, "round:40", Rgb(0xffffff, 0.92f), {});
    Glyph(slot, "icon", {0, -18}, 76, e.glyph, theme::Accent(0));
    LocalizedText(game, slot, "label", {0, 52}, {150, 40}, e.key, 28, theme::Ink());
    slot->SetActive(false);
    x += 170;
  }
  Node* side = Box(main, "side", {470, 120}, {120, 600});
  float y = -220;
  for (const EntrySlot& e : kSideSlots) {
    Node* slot = ButtonNode(side, e.name, {0, y}, {120, 120}, "circle", Rgb(0xffffff, 0.92f), {});
    Glyph(slot, "icon", {0, -10}, 70, e.glyph, theme::Accent(0));
    // The caption sits on a dark pill of its own: readable over cards and scenery alike.
    Panel(slot, "labelBg", {0, 50}, {136, 38}, "round:19", Rgb(0x000000, 0.62f))->image()->raycastTarget = false;
    LocalizedText(game, slot, "label", {0, 50}, {124, 34}, e.key, 26, theme::White());
    slot->SetActive(false);
    y += 150;
  }
  return menuButton;
}

platform::Vec2 MenuCell(int i) {
  const int row = i / 2;
  return {i % 2 == 0 ? -205.f : 205.f, -340.f + static_cast<float>(row) * 150};
}

// The entries shown fill the grid in order: features not in the game leave no holes.
void PackMenu(Node* card) {
  int i = 0;
  for (const EntrySlot& e : kMenuSlots) {
    Node* row = card->FindChild(e.name);
    if (!row || !row->activeSelf()) continue;
    row->position = MenuCell(i++);
  }
}

Node* BuildMenu(Game& game, Node* main, UIManager& ui) {
  Node* menu = Box(main, "menu", {0, 0}, {1080, 1920});
  menu->SetActive(false);
  Dimmer(menu)->AddButton([menu] { menu->SetActive(false); });
  Node* card = Panel(menu, "card", {0, 40}, {900, 1120}, "round:40", theme::Card());
  // The features of the game; the settings have a screen of their own.
  LocalizedText(game, card, "title", {0, -480}, {700, 90}, "菜单", 56, theme::Ink());
  int i = 0;
  for (const EntrySlot& e : kMenuSlots) {
    Node* row = ButtonNode(card, e.name, MenuCell(i), {390, 120}, "round:30", Rgb(0xf1e4cc), {});
    Glyph(row, "icon", {-140, 0}, 64, e.glyph, theme::Accent(0));
    LocalizedText(game, row, "label", {40, 0}, {280, 80}, e.key, 38, theme::Ink(), TextAlign::Left);
    // Shown by the feature that wires it; feedback follows the platform.
    row->SetActive(false);
    if (std::string(e.name) == "feedback") ui.menuFeedBackBtn = row;
    ++i;
  }
  ButtonNode(card, "close", {0, 470}, {360, 110}, "round:55", theme::Accent(0), [menu] { menu->SetActive(false); });
  LocalizedText(game, card->FindChild("close"), "label", {0, 0}, {300, 80}, "关闭", 44, theme::White());
  ui.mainPanelChildPanel.push_back(menu);
  return menu;
}

}  // namespace

Node* BuildMainScreen(Game&, Node& root, UIManager& ui, CalculationManager& wallet) {
  Node* main = Box(&root, "main", {0, 0}, {1080, 1920});
  for (int t = 0; t < 2; ++t) {
    Node* bg =
        Panel(main, "background" + std::to_string(t), {0, 0}, {1080, 1920}, "bg:" + std::to_string(t), theme::White());
    bg->image()->raycastTarget = false;
    bg->SetActive(t == 0);
  }
  BuildTopBar(main, wallet);
  ui.UIPanel[0] = main;
  return main;
}

void BuildMainScreenFront(Game& game, Node& main, UIManager& ui, CalculationManager& wallet) {
  // The bar comes first so the open menu's dimmer covers it.
  Node* menuButton = BuildBottomBar(game, &main, wallet);
  Node* menu = BuildMenu(game, &main, ui);
  menuButton->button()->onClick = [&ui, menu] {
    ui.ShowMenu();
    PackMenu(menu->FindChild("card"));
    menu->SetActive(true);
  };
}
