#pragma once
#include "platform/Node.h"

namespace platform {

// Stacks the shown children of a scroll view's content from the top, rowHeight apart, sizes
// the content to them and keeps the scroll position in range. Returns how many are shown.
int StackRows(Node& viewport, float rowHeight);
// Shows the top of a scroll view's content.
void ScrollToTop(Node& viewport);

}  // namespace platform
