/*
 * Builds, rearranges and searches the widget tree. A node owns its children and each child points
 * back at its parent, so a move has to update both sides. The order of the child list is the
 * sibling order, which the index calls use and which decides between children of the same name:
 * the first one is found.
 */
#include "platform/Node.h"

#include <algorithm>

namespace platform {

Node* Node::AddChild(std::string name) {
  children_.push_back(std::make_unique<Node>(std::move(name)));
  children_.back()->parent_ = this;
  return children_.back().get();
}

void Node::SetParent(Node* newParent, int index) {
  if (!parent_ || !newParent) return;
  auto& from = parent_->children_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
  // Taking ownership out first keeps this node alive when its emptied slot is erased.
  std::unique_ptr<Node> self = std::move(*it);
  from.erase(it);
  auto& to = newParent->children_;
  // Worked out after the erase, so within one parent the index counts the remaining siblings:
  // moving a in a, b, c to index 1 gives b, a, c, and 2 or -1 puts it last.
  const auto at = (index < 0 || index >= static_cast<int>(to.size())) ? to.end() : to.begin() + index;
  to.insert(at, std::move(self));
  parent_ = newParent;
}

int Node::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find_if(s.begin(), s.end(), [this](const auto& c) { return c.get() == this; }) -
                          s.begin());
}

void Node::SetSiblingIndex(int index) {
  if (parent_) SetParent(parent_, index);
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* n = this;
  // An empty path yields this node. For "main/money" the first pass steps to main and leaves
  // "money"; the second finds no slash and empties the path.
  while (n && !path.empty()) {
    const auto slash = path.find('/');
    n = n->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(n);
}

std::string Node::Path() const {
  // The root's name is left out so that the result suits the root's Find; the root itself returns
  // its own name.
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// A second call replaces the earlier image, so references to that one must be dropped; the other
// parts behave alike.
Image& Node::AddImage(std::string sprite, Color color) {
  image_ = std::make_unique<Image>();
  image_->sprite = std::move(sprite);
  image_->color = color;
  return *image_;
}

Label& Node::AddLabel(std::string text, float fontSize, Color color) {
  label_ = std::make_unique<Label>();
  label_->text = std::move(text);
  label_->fontSize = fontSize;
  label_->color = color;
  return *label_;
}

Button& Node::AddButton(std::function<void()> onClick) {
  button_ = std::make_unique<Button>();
  button_->onClick = std::move(onClick);
  return *button_;
}

Slider& Node::AddSlider() {
  slider_ = std::make_unique<Slider>();
  return *slider_;
}

ScrollView& Node::AddScrollView(Node* content) {
  scroll_ = std::make_unique<ScrollView>();
  // The view only points at the content, which stays owned by its parent node.
  scroll_->content = content;
  return *scroll_;
}

Animator& Node::AddAnimator() {
  animator_ = std::make_unique<Animator>();
  return *animator_;
}

ParticleEffect& Node::AddParticle(std::string sprite, Color color) {
  particle_ = std::make_unique<ParticleEffect>();
  particle_->sprite = std::move(sprite);
  particle_->color = color;
  return *particle_;
}

void SetText(Node* node, std::string_view text) {
  if (node && node->label()) node->label()->text.assign(text);
}

}  // namespace platform
