/*
 * Builds a Game with default options and advances it one second.
 */
#include <gtest/gtest.h>

#include "scene/Game.h"

TEST(GameSmoke, ConstructsAndRuns) {
  Game game;
  game.Advance(1.0);
}
