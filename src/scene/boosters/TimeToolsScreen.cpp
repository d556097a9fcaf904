/*
 * Builds the time machine screen as a column of six rows: income for a free video, three income
 * tools bought with diamonds, a timed half-price offer and the money box. ToolRow lays out what
 * the rows share, DiaTool adds the price and purchase of the paid ones, and the rest get their
 * buttons in the main builder. Labels, effects and countdown nodes go to ToolManager, which also
 * handles the buy and open taps, while the video buttons carry a request string instead.
 */
#include <string>

#include "boosters/ToolManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/boosters/BoosterScreens.h"
#include "scene/kit/SceneKit.h"
#include "shell/LocalizationText.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

// Row n is centred at -545 + 232 * n, so the six rows run from -545 to 615. With a height of 210
// they are 22 apart.
constexpr float kRowTop = -545;
constexpr float kRowStep = 232;
constexpr platform::Vec2 kRowSize{1000, 210};
constexpr platform::Vec2 kButtonSize{300, 116};
constexpr float kButtonX = 320;

struct Row {
  Node* card;
  Node* detail;  // the second line: the amount paid, or what the tool does
};

Row ToolRow(Game& game, Node* screen, const std::string& name, int index, const std::string& glyph,
            platform::Color glyphColor, const std::string& titleKey) {
  Node* card = Panel(screen, name, {0, kRowTop + index * kRowStep}, kRowSize, "round:40", theme::Card());
  card->image()->raycastTarget = false;
  Node* icon = Panel(card, "iconBg", {-400, 0}, {160, 160}, "circle", Rgb(0xdce9ff));
  icon->image()->raycastTarget = false;
  Glyph(icon, "icon", {0, 0}, 100, glyph, glyphColor);
  LocalizedText(game, card, "title", {-90, -40}, {420, 60}, titleKey, 40, theme::Ink(), TextAlign::Left);
  // Styled for an amount of money. Rows that explain a tool instead restyle this label after
  // ToolRow returns.
  Node* detail = Text(card, "amount", {-90, 34}, {420, 76}, "$0", 54, theme::Green(), TextAlign::Left);
  detail->label()->bold = true;
  return {card, detail};
}

// index counts the paid tools from 0, but the row and the effect slot are index + 1, because slot
// 0 belongs to the free tool. The seven-day tool has index 1: it uses price 1 and BuyTool(1), yet
// sits in row 2 and fills toolPanelParticle[2].
void DiaTool(Game& game, Node* screen, ToolManager& tools, int index, const char* name, const char* key,
             Node*& amountLabel) {
  const Row row = ToolRow(game, screen, name, index + 1, "⏳", Rgb(0x1f5fbf), key);
  // amountLabel is a reference to one of the manager's pointers, so this assignment sets the field
  // the caller named.
  amountLabel = row.detail;
  const int price = ToolManager::kToolPrices[static_cast<std::size_t>(index)];
  IconButton(game, row.card, "buy", {kButtonX, 0}, kButtonSize, Rgb(0x7b61ff), "💎", Plain(std::to_string(price)),
             [&tools, index] { tools.BuyTool(index); });
  tools.toolPanelParticle[static_cast<std::size_t>(index) + 1] =
      RewardEffect(row.card, "effect", kRowSize, Rgb(0xffe680, 0.9f));
}

}  // namespace

void BuildTimeToolsScreen(Game& game, Node& screen, UIManager& ui, ToolManager& tools) {
  ScreenFrame(game, screen, ui, "时光机", "⏳");
  tools.diaNum = BarChip(&screen, "dia", 330, "💎", theme::Dia());

  const Row thirty = ToolRow(game, &screen, "money30Min", 0, "⏱", Rgb(0x1f5fbf), "30分钟收益");
  tools.money30MinText = thirty.detail;
  // The number in the request does not follow the row order: this first row sends "timeTools,1",
  // and the half-price row further down sends "timeTools,0".
  VideoButton(game, thirty.card, "video", {kButtonX, 0}, kButtonSize, "timeTools,1", "免费");
  tools.toolPanelParticle[0] = RewardEffect(thirty.card, "effect", kRowSize, Rgb(0xffe680, 0.9f));

  DiaTool(game, &screen, tools, 0, "money1Day", "1天收益", tools.money1DayText);
  DiaTool(game, &screen, tools, 1, "money7Day", "7天收益", tools.money7DayText);
  DiaTool(game, &screen, tools, 2, "money14Day", "14天收益", tools.money14DayText);

  const Row half = ToolRow(game, &screen, "halfPrice", 4, "🏷", theme::Red(), "升级半价");
  // The second line is a sentence here, so it is made smaller, grey and not bold. ToolRow creates
  // it as plain text, which is why LocalizationText is attached separately.
  half.detail->label()->bold = false;
  half.detail->label()->fontSize = 34;
  half.detail->label()->color = Rgb(0x6b5a45);
  game.AddManager<LocalizationText>(half.detail, "3分钟内升级价格减半");
  // Moved down and made lower to leave room for the countdown: the button spans y -14 to 86 and
  // the countdown -94 to -30.
  VideoButton(game, half.card, "video", {kButtonX, 36}, {kButtonSize.x, 100}, "timeTools,0", "免费");
  Node* countdown = Panel(half.card, "lastTimeBtn", {kButtonX, -62}, {260, 64}, "round:32", theme::Accent(0));
  countdown->image()->raycastTarget = false;
  Glyph(countdown, "icon", {-96, 0}, 44, "⏱", theme::White());
  tools.lastTime = Text(countdown, "lastTime", {24, 0}, {190, 60}, "00:03:00", 36, theme::White());
  countdown->SetActive(false);
  // The manager gets two nodes: lastTime to write the time into, and this surrounding plate to
  // show or hide. The plate starts hidden.
  tools.lastTimeBtn = countdown;
  // The same countdown on the main screen, beside the income, for as long as prices are halved.
  if (Node* counters = game.Find("main/counters")) {
    // Made only if the counters already exist, so they have to be built before this screen.
    // Otherwise both badge fields keep the values they had.
    Node* badge = Panel(counters, "halfPrice", {-300, 16}, {250, 40}, "round:20", Rgb(0xe5483b));
    badge->image()->raycastTarget = false;
    tools.halfPriceBadgeText = Text(badge, "text", {0, 0}, {236, 36}, "", 24, theme::White());
    badge->SetActive(false);
    tools.halfPriceBadge = badge;
  }

  const Row box = ToolRow(game, &screen, "moneyBox", 5, "🐷", Rgb(0xff7a9c), "存钱罐");
  box.detail->label()->bold = false;
  box.detail->label()->fontSize = 34;
  box.detail->label()->color = Rgb(0x6b5a45);
  game.AddManager<LocalizationText>(box.detail, "每个存钱罐含3小时收益");
  IconButton(game, box.card, "open", {kButtonX, 0}, kButtonSize, theme::Gold(), "🐷", Key("打开"),
             [&tools] { tools.MoneyBoxButtonClick(); });
  // Kept in a field of its own, because toolPanelParticle is filled only for the four income rows,
  // 0 to 3.
  tools.moneyBoxParticle = RewardEffect(box.card, "effect", kRowSize, Rgb(0xffc531, 0.9f));

  // Entries: the right column of the main screen and the menu.
  WireSlot(game, "main/side/timeTools", [&ui] { ui.SwitchUI(static_cast<int>(UIType::timeTools)); });
  platform::Node* menu = game.Find("main/menu");
  // The side entry only switches screens, while this one must also hide the menu it was tapped in.
  // The menu is looked up while building, so it has to exist by then.
  WireSlot(game, "main/menu/card/timeTools", [&ui, menu] {
    platform::SetActive(menu, false);
    ui.SwitchUI(static_cast<int>(UIType::timeTools));
  });
}
