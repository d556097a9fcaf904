#include "shell/AdaptationManager.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Layout.h"

namespace {

bool Near(float aspect, float target) { return std::fabs(aspect - target) <= AdaptationManager::kTolerance; }

// The tree's y grows downwards: "down" adds.
void MoveDown(const std::vector<platform::Node*>& nodes, float units) {
  for (platform::Node* n : nodes)
    if (n) n->position.y += units;
}

void ScaleAll(const std::vector<platform::Node*>& nodes, float k) {
  for (platform::Node* n : nodes)
    if (n) n->scale = {k, k};
}

}  // namespace

AdaptationManager::~AdaptationManager() {
  if (instance == this) instance = nullptr;
}

void AdaptationManager::Awake() {
  instance = this;
  const auto& screen = platform::Engine::Get().screen;
  const platform::CanvasSize canvas = platform::CanvasSize::For(screen.width, screen.height);
  FitCanvas(canvas.width, canvas.height);
  Adapt(screen.width, screen.height);
}

void AdaptationManager::Adapt(int screenWidth, int screenHeight) {
  if (screenHeight <= 0) return;
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  if (Near(aspect, kTallAspect)) {
    if (mainPanel) mainPanel->scale = {1.18f, 1.18f};
    MoveDown(upper, 96);
    if (upgrade) upgrade->position = {478, -651};
    MoveDown(lower, -178);
    ScaleAll(narrow, 0.833f);
    if (manager0) {
      for (const auto& entry : manager0->children())
        if (entry->childCount() > 4) entry->child(4)->position.x -= 4;
    }
  } else if (Near(aspect, kWideAspect)) {
    if (mainPanel) mainPanel->scale = {1.5f, 1.5f};
    MoveDown(upper, 304);
    if (upgrade) upgrade->position = {505, -442};
    MoveDown(lower, -389);
    ScaleAll(narrow, 0.667f);
  }
}

void AdaptationManager::AnchorTop(platform::Node* node) {
  if (node) top_.push_back({node, node->position.y});
}

void AdaptationManager::AnchorBottom(platform::Node* node) {
  if (node) bottom_.push_back({node, node->position.y});
}

void AdaptationManager::Move(std::vector<Anchored>& anchored, float delta, bool absolute) {
  for (Anchored& a : anchored) a.node->position.y = (absolute ? a.designY : a.node->position.y) + delta;
}

void AdaptationManager::FindCovers(platform::Node& n) {
  using platform::CanvasSize;
  if (n.size.x >= 2 * CanvasSize::kDesignWidth && n.size.y >= 2 * CanvasSize::kDesignHeight) {
    covers_.push_back({&n, n.size.x / CanvasSize::kDesignWidth, n.size.y / CanvasSize::kDesignHeight});
    return;
  }
  for (const auto& child : n.children()) FindCovers(*child);
}

void AdaptationManager::FitCanvas(float width, float height) {
  width = std::max(width, platform::CanvasSize::kDesignWidth);
  height = std::max(height, platform::CanvasSize::kDesignHeight);
  if (!fitted_ && root) FindCovers(*root);
  const float extra = (height - platform::CanvasSize::kDesignHeight) / 2;
  // The first fit places everything from the design, undoing shape rules run before it; later
  // fits move by the change only.
  const float delta = fitted_ ? extra - extraHalfHeight_ : extra;
  Move(top_, -delta, !fitted_);
  Move(bottom_, delta, !fitted_);
  extraHalfHeight_ = extra;
  fitted_ = true;

  for (platform::Node* n : fullCanvas)
    if (n) n->size = {width, height};
  for (platform::Node* n : fullWidth)
    if (n) n->size.x = width;

  // Beside a list of full width when the canvas has the room, else the list narrows (all of it,
  // text included) by the column's width.
  float k = 1;
  if (business && side) {
    const float design = platform::CanvasSize::kDesignWidth;
    const bool room = width >= design + 2 * kSideRoom;
    k = room ? 1 : (design - kSideRoom) / design;
    business->scale = {k, k};
    business->position.x = room ? 0 : -kSideRoom / 2;
    side->position.x = room ? design / 2 + kSideRoom / 2 : design / 2 - kSideRoom / 2;
  }
  const float top = -height / 2 + listTop;
  const float listHeight = std::max(0.f, height - listTop - listBottomRoom);
  for (platform::Node* view : lists) {
    if (!view) continue;
    // In the box's own units, which its scale shrinks.
    view->size.y = listHeight / k;
    view->position.y = (top + listHeight / 2) / k;
    if (view->scrollView() && listContentHeight > 0) view->scrollView()->contentHeight = listContentHeight;
    platform::ApplyScroll(*view);
  }
  if (listBackdrop) {
    const float backdropHeight = std::max(0.f, height - listTop - backdropBottomRoom);
    listBackdrop->size = {width, backdropHeight};
    listBackdrop->position.y = top + backdropHeight / 2;
  }
  // Sized from the canvas, not the design: a window wider or taller than the margin the
  // design allowed leaves no strip uncovered.
  for (const Cover& c : covers_) c.node->size = {c.widths * width, c.heights * height};
  for (const auto& refit : refits)
    if (refit) refit();
}
