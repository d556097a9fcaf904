/*
 * Stacks a scroll view's active rows from the top and keeps its content height and position in
 * step.
 */
#include "platform/ListLayout.h"

#include "platform/Layout.h"

namespace platform {

int StackRows(Node& viewport, float rowHeight) {
  ScrollView* s = viewport.scrollView();
  if (!s || !s->content) return 0;
  int shown = 0;
  for (const auto& child : s->content->children())
    if (child->activeSelf()) ++shown;
  const float height = rowHeight * static_cast<float>(shown);
  int k = 0;
  for (const auto& child : s->content->children()) {
    if (!child->activeSelf()) continue;
    // Offsets run from the content's centre: three rows of 100 land at -100, 0 and 100.
    child->position.y = -height / 2 + rowHeight * (static_cast<float>(k) + 0.5f);
    ++k;
  }
  s->contentHeight = height;
  ApplyScroll(viewport);
  return shown;
}

void ScrollToTop(Node& viewport) {
  if (!viewport.scrollView()) return;
  // Set directly, so onValueChanged is not called.
  viewport.scrollView()->verticalPosition = 1;
  ApplyScroll(viewport);
}

}  // namespace platform
