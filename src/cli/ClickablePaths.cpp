/*
 * Walks the node tree depth first, a parent ahead of its children, and joins names with slashes
 * into paths.
 */
#include "cli/ClickablePaths.h"

namespace app {

namespace {

void Collect(const platform::Node& node, const std::string& path, std::vector<std::string>& out) {
  // Ends the walk for the whole subtree, so an active button under a hidden node is left out.
  if (!node.activeSelf()) return;
  const platform::Button* b = node.button();
  if (b && b->interactable && b->onClick && !path.empty()) out.push_back(path);
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    const platform::Node& child = *node.child(i);
    Collect(child, path.empty() ? child.name() : path + "/" + child.name(), out);
  }
}

}  // namespace

std::vector<std::string> ClickablePaths(const platform::Node& root) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < root.childCount(); ++i) Collect(*root.child(i), root.child(i)->name(), out);
  return out;
}

}  // namespace app
