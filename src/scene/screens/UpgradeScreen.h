#pragma once

class Game;
class UIManager;
class CalculationManager;
class UpgradeManager;

// The upgrade screen in the upgrade panel and its entry on the main screen. Paths:
//   upgrade/<t>                  map t's background and top bar (money, angels)
//   upgrade/tabs/cash, .../angel the tabs, each with its "unclicked" look
//   upgrade/list/content/<i>     row slot i (0–14): card, iconBg/icon, name, buy (the buy button
//                                with the cash and angel price markers, each with its price), cantBuy
//   upgrade/list/content/dia     the dia row: name, buy, cantBuy
//   upgrade/title, upgrade/back  the title and the way back
//   main/bottom/upgrade          the entry; tips0 and tips1 its hint dots per map
void BuildUpgradeScreen(Game& game, UIManager& ui, CalculationManager& wallet, UpgradeManager& upgrades);
