#pragma once

class Game;

// Builds every screen's widgets and the managers in scene order, and wires them together.
void BuildScene(Game& game);
