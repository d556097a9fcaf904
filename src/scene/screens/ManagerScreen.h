#pragma once

class Game;
class UIManager;
class CalculationManager;
class WorkerManager;

// The manager screen in the manager panel, one list per map, and its entry on the main screen.
// Paths:
//   manager/<t>                     map t's part: background, top bar (money, angels), list
//   manager/<t>/list/content/<i>    row of table row i (0–29 in list 0, 30–49 in list 1): card,
//                                   iconBg (icon, badge), name, detail, cash or angel (the price
//                                   buttons, each with its price label), cantBuy
//   manager/<t>/allHired            shown once every manager of the map is hired
//   manager/title, manager/back     the title and the way back
//   main/bottom/manager             the entry; tips0 and tips1 its hint dots per map
void BuildManagerScreen(Game& game, UIManager& ui, CalculationManager& wallet, WorkerManager& workers);
