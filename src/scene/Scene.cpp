#include "scene/Scene.h"

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "scene/BusinessRows.h"
#include "scene/Game.h"
#include "scene/MainScreen.h"
#include "scene/Overlays.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

void BuildScene(Game& game) {
  platform::Node& root = game.root();
  auto& ui = game.AddManager<UIManager>();
  auto& toasts = game.AddManager<PopTextTipsManager>();
  auto& wallet = game.AddManager<CalculationManager>();

  platform::Node* main = BuildMainScreen(game, root, ui, wallet);
  // Feature managers and their main-screen layers join here, in scene order.
  BuildBusinessRows(game, *main, game.AddManager<BusinessManager>());

  BuildMainScreenFront(game, *main, ui, wallet);

  BuildScreenPanels(game, root, ui);
  BuildGetDiaPanel(game, root, ui);
  BuildToast(root, toasts);
}
