#pragma once
#include "platform/Node.h"

class Game;
class BusinessManager;

// The business lists of the main screen and the strip below them. Paths:
//   main/listBg                        backdrop behind the lists (bottleBg)
//   main/list/<t>                      scroll view of map t (business0View, business1View);
//                                      its content is main/list/<t>/business (content, content1)
//   main/list/<t>/business/<b>         row of business b, by its global index (0–9 in list 0,
//                                      10–19 in list 1), with the children
//       panel        the unlocked card: icon, level, milestone bar, manager, profit bar, belt, ...
//       tap          the tap control (Product)
//       levelUp      the level-up button (BusinessLvUpClick): count, price, cantLvUp overlay
//       unlock       locked cover and unlock button (UnlockBusiness): plate/shade, plate/price
//       goldBuff     the gold-buff marker (BuyGoldBuff), shown while the selection is open
//   main/list/<t>/business/business7 … decorative animations; sparkle0–2 the decorative effects
//   main/boostBar                      menuBg: lvUpType (mode button), goldBuff (ShowGoldBuffPanel),
//                                      rocket/time and double/time (boost countdowns)
//   main/milestone/<t>                 the milestone popup of map t: icon, text, multiple
void BuildBusinessRows(Game& game, platform::Node& main, BusinessManager& manager);
