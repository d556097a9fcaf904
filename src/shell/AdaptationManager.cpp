/*
 * Lays the interface out on canvases of differing shape, with the origin at the canvas centre and
 * y growing downwards. Nodes and anchors must be in place before Awake, which fits the canvas and
 * then adds the shape correction. The first FitCanvas records covers and list rows at their design
 * places; each fit then sizes the lists, arranges their rows and calls the refits. Rows and covers
 * are computed from that record, so repeated fits do not drift, while anchored nodes move by
 * differences after the first fit.
 */
#include "shell/AdaptationManager.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// The fit comes first because it sets anchored nodes to absolute heights; run after Adapt, it
// would wipe out the shifts made to them.
void AdaptationManager::Awake() {
  instance = this;
  const auto& screen = platform::Engine::Get().screen;
  const platform::CanvasSize canvas = platform::CanvasSize::For(screen.width, screen.height);
  FitCanvas(canvas.width, canvas.height);
  Adapt(screen.width, screen.height);
}

// Shifts are added to current positions, so a second call would move the nodes twice. 1080 × 1920
// gives 0.5625, within 0.01 of kTallAspect; 1536 × 2048 gives 0.75 and takes the wide branch; 1080
// × 2340 gives about 0.46 and changes nothing.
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

// The height at the time of the call is taken as the design height, so anchor before the first
// fit.
void AdaptationManager::AnchorTop(platform::Node* node) {
  if (node) top_.push_back({node, node->position.y});
}

void AdaptationManager::AnchorBottom(platform::Node* node) {
  if (node) bottom_.push_back({node, node->position.y});
}

void AdaptationManager::Move(std::vector<Anchored>& anchored, float delta, bool absolute) {
  for (Anchored& a : anchored) a.node->position.y = (absolute ? a.designY : a.node->position.y) + delta;
}

// A cover ends the descent, so layers nested in it are not resized on their own. Sizes are kept as
// multiples of the design: 2.5 design widths become 2.5 canvas widths.
void AdaptationManager::FindCovers(platform::Node& n) {
  using platform::CanvasSize;
  if (n.size.x >= 2 * CanvasSize::kDesignWidth && n.size.y >= 2 * CanvasSize::kDesignHeight) {
    covers_.push_back({&n, n.size.x / CanvasSize::kDesignWidth, n.size.y / CanvasSize::kDesignHeight});
    return;
  }
  for (const auto& child : n.children()) FindCovers(*child);
}

void AdaptationManager::FindRows() {
  for (platform::Node* view : lists) {
    if (!view || !view->scrollView() || !view->scrollView()->content) continue;
    ListRows list{view, {}, {}};
    const platform::Node& content = *view->scrollView()->content;
    std::vector<platform::Node*> others;
    for (const auto& child : content.children()) {
      const std::string& name = child->name();
      const bool row =
          !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
      // Other nodes wait until the rows are known, since the nearest row may come later among the
      // children.
      if (!row) {
        others.push_back(child.get());
        continue;
      }
      list.riders.push_back({child.get(), child->position, list.rows.size()});
      list.rows.push_back(child->position);
    }
    // LayRows takes the pitch from the first two rows, so a shorter list is left out.
    if (list.rows.size() < 2) continue;
    for (platform::Node* n : others) {
      std::size_t nearest = 0;
      for (std::size_t r = 1; r < list.rows.size(); ++r)
        if (std::fabs(list.rows[r].y - n->position.y) < std::fabs(list.rows[nearest].y - n->position.y)) nearest = r;
      list.riders.push_back({n, n->position, nearest});
    }
    listRows_.push_back(std::move(list));
  }
}

void AdaptationManager::LayRows(bool two) {
  const float design = platform::CanvasSize::kDesignWidth;
  for (ListRows& list : listRows_) {
    platform::Node& view = *list.view;
    platform::ScrollView& scroll = *view.scrollView();
    const std::size_t n = list.rows.size();
    const float pitch = list.rows[1].y - list.rows[0].y;
    // Line l of two columns stands as far below the content's top as row l did; the content
    // is shorter by the lines it no longer needs.
    const float saved = two ? std::floor(static_cast<float>(n) / 2) * pitch : 0;
    if (listContentHeight > 0) scroll.contentHeight = listContentHeight - saved;
    view.size.x = two ? 2 * design : design;
    scroll.content->size.x = view.size.x;
    for (const Rider& rider : list.riders) {
      const platform::Vec2 from = list.rows[rider.row];
      platform::Vec2 to = from;
      // Rows are placed from the content's centre, so content shortened by `saved` has its top
      // lower by half of that, and the rows follow.
      if (two) {
        to = list.rows[rider.row / 2];
        to.x += rider.row % 2 == 0 ? -design / 2 : design / 2;
        to.y += saved / 2;
      }
      rider.node->position = {rider.design.x + to.x - from.x, rider.design.y + to.y - from.y};
    }
  }
}

void AdaptationManager::FitCanvas(float width, float height) {
  width = std::max(width, platform::CanvasSize::kDesignWidth);
  height = std::max(height, platform::CanvasSize::kDesignHeight);
  if (!fitted_ && root) FindCovers(*root);
  if (!fitted_) FindRows();
  const float extra = (height - platform::CanvasSize::kDesignHeight) / 2;
  // The first fit places everything from the design, undoing shape rules run before it; later
  // fits move by the change only.
  const float delta = fitted_ ? extra - extraHalfHeight_ : extra;
  // With an extra of 100 the first fit puts a top node 100 above its design height; a next fit
  // with 160 moves it 60 further.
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
  twoColumns_ = width >= kTwoColumnsWidth;
  float k = 1;
  if (business && side) {
    const float design = platform::CanvasSize::kDesignWidth;
    // The list stays centred, so the column's room on the right is matched by as much on the left.
    const bool room = width >= design + 2 * kSideRoom;
    k = room ? 1 : (design - kSideRoom) / design;
    business->scale = {k, k};
    // Shrinking about the centre frees half of kSideRoom at each edge; the shift to the left
    // gathers both halves on the right, for `side`.
    business->position.x = room ? 0 : -kSideRoom / 2;
    const float listHalf = twoColumns_ ? design : design / 2;
    side->position.x = room ? listHalf + kSideRoom / 2 : design / 2 - kSideRoom / 2;
  }
  const float top = -height / 2 + listTop;
  const float listHeight = std::max(0.f, height - listTop - listBottomRoom);
  for (platform::Node* view : lists) {
    if (!view) continue;
    // In the box's own units, which its scale shrinks.
    view->size.y = listHeight / k;
    view->position.y = (top + listHeight / 2) / k;
    if (view->scrollView() && listContentHeight > 0) view->scrollView()->contentHeight = listContentHeight;
  }
  // Has to follow the loop above, which resets contentHeight to the one-column value that LayRows
  // shortens. The scroll is applied once both are final.
  LayRows(twoColumns_);
  for (platform::Node* view : lists)
    if (view) platform::ApplyScroll(*view);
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
