#pragma once

class Game;

// Shows map t's main screen (background, top bar, rows) for tools such as screenshots; the
// player's own way between the maps is the theme screen.
void PreviewTheme(Game& game, int theme);
