/*
 * Builds the screen where managers are hired: one scrolling list per theme, with only the first
 * shown at the start. Each row's nodes are stored in WorkerManager's row of the same index, and a
 * tap on a price button goes back to it through BuyManager with that index. The rows are built
 * without names or prices. The bottom bar must exist beforehand for its entry to be wired, and the
 * guide is built afterwards because it looks up and wraps the first hire button.
 */
#include "scene/screens/ManagerScreen.h"

#include <string>

#include "economy/BusinessCatalogue.h"
#include "economy/CalculationManager.h"
#include "platform/Layout.h"
#include "progression/WorkerManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/PurchaseScreen.h"
#include "scene/kit/ListStyle.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

// Rows of each theme: those below kTheme1First belong to theme 0 and the rest to theme 1, so the
// two counts add up to kRowCount.
constexpr int kThemeRows[2] = {WorkerManager::kTheme1First, WorkerManager::kRowCount - WorkerManager::kTheme1First};

// The index runs across both themes and also names the row's node, so theme 1's names start at
// kTheme1First. The guide finds its hire step by the path manager/0/list/content/0/cash, so
// renaming a node on it leaves that step without a control.
void BuildRow(Game& game, Node* content, WorkerManager& m, int index, const ListStyle& s) {
  WorkerManager::Row& r = m.rows[static_cast<std::size_t>(index)];
  Node* row = Box(content, std::to_string(index), {0, 0}, {1080, WorkerManager::kRowHeight});
  Panel(row, "card", {0, 0}, {1020, 212}, "round:36", s.card)->image()->raycastTarget = false;
  Node* iconBg = Panel(row, "iconBg", {-400, 0}, {172, 172}, "circle", s.iconBg);
  iconBg->image()->raycastTarget = false;
  // The question mark is only a placeholder look until the row is given its real one.
  r.icon = Panel(iconBg, "icon", {0, 0}, {112, 112}, "glyph:?", s.icon);
  r.icon->image()->raycastTarget = false;
  Node* badgeBg = Panel(iconBg, "badgeBg", {62, 58}, {76, 76}, "circle", theme::White());
  badgeBg->image()->raycastTarget = false;
  r.badge = Panel(badgeBg, "badge", {0, 0}, {58, 58}, "glyph:👤", s.icon);
  r.badge->image()->raycastTarget = false;
  r.name = Text(row, "name", {-75, -38}, {410, 64}, "", 44, s.ink, TextAlign::Left);
  r.name->label()->bold = true;
  r.detail = Text(row, "detail", {-75, 34}, {410, 54}, "", 34, s.soft, TextAlign::Left);

  Node* cash =
      ButtonNode(row, "cash", {320, 0}, {340, 132}, "round:34", s.cashButton, [&m, index] { m.BuyManager(index); });
  Glyph(cash, "icon", {-122, 0}, 62, "💰", theme::Gold());
  r.moneyText = Text(cash, "price", {34, 0}, {250, 80}, "", 44, s.buttonInk);
  r.moneyText->label()->bold = true;
  r.moneyButton = cash;
  // Sits exactly where the cash button is and starts hidden, so a row shows one price at a time.
  // Both buttons make the same BuyManager call.
  Node* angel =
      ButtonNode(row, "angel", {320, 0}, {340, 132}, "round:34", s.angelButton, [&m, index] { m.BuyManager(index); });
  Glyph(angel, "icon", {-122, 0}, 62, "👼", Rgb(0xfff2b0));
  r.angelText = Text(angel, "price", {34, 0}, {250, 80}, "", 44, s.buttonInk);
  r.angelText->label()->bold = true;
  r.angelButton = angel;
  angel->SetActive(false);

  // Last, so it lies over the buttons.
  r.cantBuy = Panel(row, "cantBuy", {0, 0}, {1020, 212}, "round:36", {0, 0, 0, kCantBuyAlpha});
  r.cantBuy->SetActive(false);
  // A hire confirms itself on its row for a moment before the row leaves the list; it also
  // catches taps meanwhile.
  r.bought = Panel(row, "bought", {0, 0}, {1020, 212}, "round:36", Rgb(0x2fa85a));
  Glyph(r.bought, "mark", {-300, 0}, 90, "✔", theme::White());
  LocalizedText(game, r.bought, "label", {60, 0}, {560, 90}, "已雇佣", 52, theme::White())->label()->bold = true;
  r.bought->SetActive(false);
  r.row = row;
}

void BuildThemeList(Game& game, Node* screen, WorkerManager& m, int t) {
  const ListStyle s = ListStyleOf(t);
  Node* list = Box(screen, std::to_string(t), {0, 0}, {1080, 1920});
  PurchaseHeader header = BuildPurchaseBackdrop(list, t);
  m.playerMoneyText[static_cast<std::size_t>(t)] = header.money;
  m.playerAngelText[static_cast<std::size_t>(t)] = header.angels;

  // Positions are centres measured from the middle of a 1920-high screen, hence half the height is
  // added and 960 taken off. A top of 400 with a height of 1000 would give -60.
  Node* view = Box(list, "list", {0, kPurchaseListTop + kPurchaseListHeight / 2 - 960}, {1080, kPurchaseListHeight});
  Node* content = Box(view, "content", {0, 0}, {1080, 0});
  view->AddScrollView(content);
  const int first = t == 0 ? 0 : WorkerManager::kTheme1First;
  for (int i = first; i < first + kThemeRows[t]; ++i) BuildRow(game, content, m, i, s);
  // Runs after the rows exist, since the content starts with a height of 0.
  platform::ApplyScroll(*view);

  Node* done = LocalizedText(game, list, "allHired", {0, -200}, {900, 90}, "所有经理都已雇佣", 48, theme::White());
  done->SetActive(false);
  m.allHired[static_cast<std::size_t>(t)] = done;
  m.managerList[static_cast<std::size_t>(t)] = list;
  m.managerView[static_cast<std::size_t>(t)] = view;
  list->SetActive(t == 0);
}

void SetLooks(WorkerManager& m) {
  m.functionLook = {SpriteLook{"glyph:👤", Rgb(0x2fa85a)}, SpriteLook{"glyph:👤", Rgb(0x2e8bff)},
                    SpriteLook{"glyph:👑", Rgb(0xe0a100)}};
  // Businesses 0 to 9 take the icon colour of list style 0, and those from 10 on take that of
  // style 1.
  for (std::size_t b = 0; b < BusinessManager::kBusinessCount; ++b)
    m.businessLook[b] = {std::string("glyph:") + business::kTrackGlyphs[b], ListStyleOf(b < 10 ? 0 : 1).icon};
}

}  // namespace

void BuildManagerScreen(Game& game, UIManager& ui, CalculationManager& wallet, WorkerManager& workers) {
  Node* screen = ui.UIPanel[static_cast<int>(UIType::manager)];
  SetLooks(workers);
  for (int t = 0; t < 2; ++t) BuildThemeList(game, screen, workers, t);
  BuildPurchaseTitle(game, screen, ui, "经理");
  workers.fitScreen = [screen] { FitPurchaseScreen(*screen, kPurchaseListTop); };

  // The bottom bar's entry opens the screen; its dots are the wallet's manager hints.
  if (Node* slot = game.Find("main/bottom/manager")) {
    slot->button()->onClick = [&ui] { ui.SwitchUI(static_cast<int>(UIType::manager)); };
    for (int t = 0; t < 2; ++t)
      wallet.tipsManager[static_cast<std::size_t>(t)] = HintDot(slot, "tips" + std::to_string(t));
    slot->SetActive(true);
  }
}
