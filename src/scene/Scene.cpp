#include "scene/Scene.h"

#include "scene/Game.h"

void BuildScene(Game&) {}
