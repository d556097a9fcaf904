/*
 * Builds the settings screen with its rows and the modal panels over it, and connects them to
 * SettingsManager. The rows come first, because BuildAudioSwitches finds the music and effects
 * rows by name and adds the switches to them. The modals follow, so that they lie over the rows,
 * and their nodes are kept in the manager, which the buttons call. At the end it reaches into the
 * main screen, giving the menu an entry to the settings and wrapping the business taps to count
 * them, so the main screen must be built earlier.
 */
#include "scene/shell/SettingsScreen.h"

#include <string>

#include "progression/StatsManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "scene/shell/ShellScreens.h"
#include "shell/SettingsManager.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

constexpr float kRowTop = -560;
// Distance between row centres. Rows are 140 high, so 28 stays free between them; row 6 is centred
// at -560 + 6 * 168 = 448.
constexpr float kRowStep = 168;

// The children's names matter: the audio switches and the loop in BuildSettingsScreen find "label"
// by name. An empty onClick is allowed and leaves the handler to be set later.
Node* Row(Game& game, Node* screen, const char* name, int index, const char* glyph, const char* key,
          std::function<void()> onClick) {
  Node* row = ButtonNode(screen, name, {0, kRowTop + kRowStep * static_cast<float>(index)}, {860, 140}, "round:36",
                         Rgb(0xf1e4cc), std::move(onClick));
  Glyph(row, "icon", {-360, 0}, 70, glyph, theme::Accent(0));
  LocalizedText(game, row, "label", {-110, 0}, {400, 80}, key, 42, theme::Ink(), TextAlign::Left);
  return row;
}

// A value shown at the right end of a row.
Node* RowValue(Node* row) {
  Node* value = Text(row, "value", {230, 0}, {360, 80}, "", 38, Rgb(0x6b5a45), TextAlign::Right);
  value->label()->bold = true;
  return value;
}

// A modal panel over the screen: dimmer, card and its close button (card/close).
Node* Modal(Node* screen, const char* name, platform::Vec2 size, std::function<void()> onClose) {
  // The full-screen panel starts hidden, but the returned node is the card, so that callers can
  // add content to it. They reach the panel, which is what gets shown and hidden, with
  // card->parent().
  Node* panel = Box(screen, name, {0, 0}, {1080, 1920});
  panel->SetActive(false);
  // The empty button takes taps beside the card, so they neither reach the rows underneath nor
  // close the panel.
  Dimmer(panel)->AddButton([] {});
  Node* card = Panel(panel, "card", {0, 0}, size, "round:48", theme::Card());
  // The button's centre lies 50 inside the card's top right corner: for a size of {920, 1500} that
  // is {410, -700}.
  Node* close = ButtonNode(card, "close", {size.x / 2 - 50, -size.y / 2 + 50}, {90, 90}, "circle", theme::Red(),
                           std::move(onClose));
  Glyph(close, "icon", {0, 0}, 50, "✖", theme::White());
  return card;
}

Node* WideButton(Game& game, Node* card, const char* name, platform::Vec2 pos, platform::Color color, const char* key,
                 std::function<void()> onClick) {
  Node* button = ButtonNode(card, name, pos, {380, 120}, "round:60", color, std::move(onClick));
  LocalizedText(game, button, "label", {0, 0}, {340, 80}, key, 42, theme::White());
  return button;
}

void BuildStatsPanel(Game& game, Node* screen, SettingsManager& settings) {
  Node* card = Modal(screen, "statsPanel", {920, 1500}, [&settings] { settings.CloseStatsPanel(); });
  settings.statsPanel = card->parent();
  LocalizedText(game, card, "title", {0, -660}, {700, 90}, "统计", 56, theme::Ink())->label()->bold = true;
  struct Caption {
    const char* name;
    const char* key;
  };
  // The order is binding, as row i is stored in statValue[i] and the manager knows the values by
  // index alone. More entries than kStatCount do not compile, but fewer would leave null names and
  // keys for the loop below.
  constexpr Caption kRows[SettingsManager::kStatCount] = {
      {"timePlayed", "游戏时间"},    {"taps", "点击次数"},         {"cashTotal", "累计赚取现金"},
      {"cashMap0", "现代都市赚取"},  {"cashMap1", "古代生活赚取"}, {"bestIncome", "最高每秒收入"},
      {"exchanges", "天使兑换次数"}, {"angels", "获得天使"},       {"managers", "雇佣经理"},
      {"upgrades", "购买升级"},      {"videos", "观看视频次数"},   {"longestAbsence", "最长离线收益时间"}};
  for (int i = 0; i < SettingsManager::kStatCount; ++i) {
    // The 12 captions run from -540 to 560, which keeps the last row inside the 1500 high card.
    // Odd rows are drawn paler to tell neighbours apart.
    const float y = -540 + 100.f * static_cast<float>(i);
    Node* row = Panel(card, kRows[i].name, {0, y}, {840, 88}, "round:28", Rgb(0xf1e4cc, i % 2 ? 0.6f : 1.f));
    row->image()->raycastTarget = false;
    LocalizedText(game, row, "caption", {-180, 0}, {440, 64}, kRows[i].key, 34, Rgb(0x6b5a45), TextAlign::Left);
    Node* value = Text(row, "value", {230, 0}, {340, 64}, "", 36, theme::Ink(), TextAlign::Right);
    value->label()->bold = true;
    settings.statValue[static_cast<std::size_t>(i)] = value;
  }
}

// Builds three modals: the exported code, the question before an import, and a plain message. Each
// stores its panel and its changing texts in the settings manager.
void BuildCodePanels(Game& game, Node* screen, SettingsManager& settings) {
  Node* code = Modal(screen, "code", {920, 1000}, [&settings] { settings.CloseCodePanel(); });
  settings.codePanel = code->parent();
  LocalizedText(game, code, "title", {0, -420}, {700, 90}, "导出存档", 56, theme::Ink())->label()->bold = true;
  Node* box = Panel(code, "box", {0, -90}, {820, 460}, "round:28", Rgb(0xf1e4cc));
  box->image()->raycastTarget = false;
  settings.codeText = Text(box, "text", {0, 0}, {780, 420}, "", 30, theme::Ink());
  settings.codeNote = Text(code, "note", {0, 240}, {820, 120}, "", 34, Rgb(0x6b5a45));
  WideButton(game, code, "ok", {0, 400}, theme::Accent(0), "好的", [&settings] { settings.CloseCodePanel(); });

  // The close button in the corner cancels, exactly like the cancel button, so the import goes
  // ahead only through ConfirmImport.
  Node* confirm = Modal(screen, "importConfirm", {920, 1000}, [&settings] { settings.CancelImport(); });
  settings.importPanel = confirm->parent();
  LocalizedText(game, confirm, "title", {0, -420}, {700, 90}, "导入存档", 56, theme::Ink())->label()->bold = true;
  LocalizedText(game, confirm, "question", {0, -300}, {820, 100}, "用这个存档替换现在的进度吗？", 38, theme::Ink());
  Node* summary = Panel(confirm, "box", {0, -40}, {820, 340}, "round:28", Rgb(0xf1e4cc));
  summary->image()->raycastTarget = false;
  settings.importSummary = Text(summary, "text", {0, 0}, {780, 300}, "", 36, theme::Ink());
  LocalizedText(game, confirm, "note", {0, 220}, {820, 110}, "现在的存档会作为备份保留在它旁边。", 32, Rgb(0x6b5a45));
  // At a width of 380, centres at -210 and 210 leave a gap of 40 between cancel and replace.
  WideButton(game, confirm, "cancel", {-210, 390}, Rgb(0x9a8f80), "取消", [&settings] { settings.CancelImport(); });
  WideButton(game, confirm, "confirm", {210, 390}, theme::Red(), "替换", [&settings] { settings.ConfirmImport(); });

  Node* message = Modal(screen, "message", {880, 640}, [&settings] { settings.CloseMessage(); });
  settings.messagePanel = message->parent();
  Glyph(message, "icon", {0, -180}, 120, "⚠", theme::Red());
  settings.messageText = Text(message, "text", {0, 20}, {780, 220}, "", 38, theme::Ink());
  WideButton(game, message, "ok", {0, 220}, theme::Accent(0), "好的", [&settings] { settings.CloseMessage(); });
}

}  // namespace

void BuildSettingsScreen(Game& game, UIManager& ui, TipsManager& tips, MusicManager& music, SettingsManager& settings,
                         StatsManager& stats) {
  Node* screen = ui.UIPanel[static_cast<int>(UIType::settings)];
  ScreenBackdrop(screen, tips);
  ScreenHeader(game, screen, tips, "设置", [&ui] { ui.ReturnFormerUI(); });
  Panel(screen, "card", {0, 20}, {940, 1340}, "round:48", theme::Card())->image()->raycastTarget = false;

  settings.languageValue =
      RowValue(Row(game, screen, "language", 0, "🌐", "语言", [&settings] { settings.ClickLanguage(); }));
  settings.notationValue =
      RowValue(Row(game, screen, "notation", 1, "🔢", "数字显示", [&settings] { settings.ClickNotation(); }));
  // Made without a handler; BuildAudioSwitches sets it together with the pills.
  Row(game, screen, "music", 2, "🎵", "音乐", {});
  Row(game, screen, "effects", 3, "🔊", "音效", {});
  BuildAudioSwitches(game, *screen, music);
  // The switches are laid out for the menu's narrow cells: here the row is wide.
  for (const char* name : {"music", "effects"}) {
    // The lookups are used without a null check, so the names here must match those given in Row
    // and SwitchStates.
    Node* row = screen->FindChild(name);
    Node* label = row->FindChild("label");
    // SwitchStates has just narrowed the label to make room for the pill in the menu. These three
    // values restore what Row set.
    label->position.x = -110;
    label->size.x = 400;
    label->label()->fontSize = 42;
    for (const char* state : {"on", "off"}) {
      Node* pill = row->FindChild(state);
      // Scaled by 1.3 the 96 wide pill measures about 125, so centred at 330 it ends near 392,
      // inside the row's edge at 430. Both pills get the same place, as one stands in for the
      // other.
      pill->position.x = 330;
      pill->scale = {1.3f, 1.3f};
    }
  }
  Glyph(Row(game, screen, "stats", 4, "📊", "统计", [&settings] { settings.ShowStatsPanel(); }), "more", {370, 0}, 56,
        "▶", Rgb(0x9a8f80));
  Glyph(Row(game, screen, "export", 5, "📤", "导出存档", [&settings] { settings.ClickExport(); }), "more", {370, 0}, 56,
        "▶", Rgb(0x9a8f80));
  Glyph(Row(game, screen, "import", 6, "📥", "导入存档", [&settings] { settings.ClickImport(); }), "more", {370, 0}, 56,
        "▶", Rgb(0x9a8f80));
  LocalizedText(game, screen, "hint", {0, kRowTop + kRowStep * 7 - 20}, {860, 100},
                "存档代码可以把进度带到另一台设备上。", 32, Rgb(0x6b5a45));

  BuildStatsPanel(game, screen, settings);
  BuildCodePanels(game, screen, settings);
  settings.clipboard = game.options().clipboard;
  // The statistics are frozen before the restart is requested; keep that order. Both objects are
  // held by reference and must still exist when a save is replaced.
  settings.onSaveReplaced = [&game, &stats] {
    stats.Freeze();
    game.RequestRestart();
  };

  if (Node* entry = game.Find("main/menu/card/settings")) {
    Node* menu = game.Find("main/menu");
    // The panels are read from settings at the time of the tap, so the handler sees the current
    // pointers. The menu is closed first, then the screen is switched, and ShowSettingsPanel comes
    // last, once leftover panels are hidden.
    entry->button()->onClick = [&ui, &settings, menu] {
      platform::SetActive(menu, false);
      ui.SwitchUI(static_cast<int>(UIType::settings));
      // A panel left open when the screen was closed with the back key does not come back.
      for (Node* panel : {settings.statsPanel, settings.codePanel, settings.importPanel, settings.messagePanel})
        platform::SetActive(panel, false);
      settings.ShowSettingsPanel();
    };
    entry->SetActive(true);
  }

  // Every tap on a business counts, whatever the tap then does.
  for (int b = 0; b < 20; ++b) {
    // Businesses are numbered through both maps, ten to a list: b = 13 gives
    // main/list/1/business/13/tap. Numbers without such a node or button are skipped.
    Node* tap = game.Find("main/list/" + std::to_string(b / 10) + "/business/" + std::to_string(b) + "/tap");
    if (!tap || !tap->button()) continue;
    auto& onClick = tap->button()->onClick;
    // The old handler moves into the new one, which counts and then calls it. This has to run
    // after the tap handlers are set, since a later assignment to onClick would drop the counting,
    // and only once, or each tap would count twice.
    onClick = [&stats, inner = std::move(onClick)] {
      stats.CountTap();
      // A button may have had no handler, and calling an empty std::function throws.
      if (inner) inner();
    };
  }
}
