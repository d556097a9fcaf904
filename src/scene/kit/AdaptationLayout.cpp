#include "scene/kit/AdaptationLayout.h"

#include <string>

#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "scene/Game.h"
#include "scene/kit/SceneKit.h"
#include "shell/AdaptationManager.h"
#include "shell/UIManager.h"

using platform::Node;

void BuildAdaptation(Game& game, Node& main, UIManager& ui, AdaptationManager& a) {
  // The backgrounds share one layer, drawn first.
  Node* backdrop = scene::Box(&main, "backdrop", {0, 0}, {1080, 1920});
  backdrop->SetAsFirstSibling();
  for (const char* name : {"background0", "background1"}) {
    if (Node* bg = main.FindChild(name)) {
      bg->SetParent(backdrop);
      a.fullCanvas.push_back(bg);
    }
  }
  a.fullCanvas.push_back(&main);
  a.fullCanvas.push_back(backdrop);
  if (Node* guide = main.FindChild("guide")) {
    a.fullCanvas.push_back(guide);
    for (const auto& step : guide->children())
      if (!step->image()) a.fullCanvas.push_back(step.get());
  }
  for (Node* panel : ui.UIPanel)
    if (panel && panel != &main && panel->parent() == &game.root()) a.fullCanvas.push_back(panel);

  for (const char* path : {"top0", "top1", "counters", "side", "milestone"}) a.AnchorTop(main.Find(path));
  for (const char* path : {"bottom", "boostBar"}) a.AnchorBottom(main.Find(path));
  for (const char* path : {"top0", "top1", "bottom", "boostBar"})
    if (Node* n = main.Find(path)) a.fullWidth.push_back(n);
  for (const char* path : {"list/0", "list/1"}) {
    Node* view = main.Find(path);
    if (!view) continue;
    a.lists.push_back(view);
    if (view->scrollView()) a.listContentHeight = view->scrollView()->contentHeight;
  }
  a.listBackdrop = main.FindChild("listBg");
  a.root = &game.root();
  // The purchase screens lay their lists out for the canvas when opened, and again whenever
  // it changes while they are open.
  a.refits.emplace_back([] {
    if (WorkerManager::instance && WorkerManager::instance->fitScreen) WorkerManager::instance->fitScreen();
  });
  a.refits.emplace_back([] {
    if (UpgradeManager::instance && UpgradeManager::instance->fitScreen) UpgradeManager::instance->fitScreen();
  });

  // The shape correction: the backdrop zooms to cover; on the two common shapes the milestone
  // popups and the toast gather towards the middle and come a little smaller.
  a.mainPanel = backdrop;
  a.business = main.FindChild("list");
  a.side = main.FindChild("side");
  a.menu = main.FindChild("menu");
  a.manager0 = game.Find("manager/0/list/content");
  a.manager1 = game.Find("manager/1/list/content");
  if (Node* popups = main.FindChild("milestone")) {
    a.upper.push_back(popups);
    for (const auto& popup : popups->children()) a.narrow.push_back(popup.get());
  }
  if (Node* toast = game.Find("toast")) {
    a.lower.push_back(toast);
    a.narrow.push_back(toast);
  }
}
