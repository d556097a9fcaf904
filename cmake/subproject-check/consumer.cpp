/*
 * Plays a default game for a second, then checks number formatting and the scene, exiting 0 or 1.
 */
#include <iostream>

#include "economy/NumberManager.h"
#include "scene/Game.h"

int main() {
  Game game;
  game.Advance(1);
  // The short form cuts and doesn't round: 12.345678 million becomes 12.345m.
  const bool ok = NumberManager::SwitchNum("12345678") == "12.345m" && game.Find("main") != nullptr;
  std::cout << (ok ? "core works as a subproject" : "core misbehaves as a subproject") << '\n';
  return ok ? 0 : 1;
}
