#pragma once

class Game;
class UIManager;
class AngelManager;
class TipsManager;

// The angel screens and the main screen's angel button. Paths:
//   angel/card/now|next/count|multiple   angels held and after the exchange, their multipliers
//   angel/card/each                      the percentage each angel adds
//   angel/card/wait/text                 the cooldown countdown (shown during the cooldown)
//   angel/card/reset, angel/card/keep    exchange with a reset / keeping progress for dia;
//                                        each has a cover "cant" while nothing is pending
//   angel/offer/bg/bottle/buy            the offer of seven percent per angel
//   angel/header/back                    the way back
//   angelConfirm/card/claim|payDia|video|close   the claim over the main screen
//   flyAngel/FlyAngelPanel               the flying angels after an exchange
void BuildAngelScreens(Game& game, UIManager& ui, AngelManager& angels, TipsManager& tips);
