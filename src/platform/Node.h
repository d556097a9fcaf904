#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Widgets.h"

namespace platform {

// One element of the widget tree. A node owns its children; position is the offset of its
// centre from the parent's centre in reference units (y grows downwards), size its extent.
class Node {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Node* child(std::size_t i) const { return children_[i].get(); }

  Node* AddChild(std::string name);
  // Moves this node under newParent (last sibling, or at index when given).
  void SetParent(Node* newParent, int index = -1);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  bool activeSelf() const { return active_; }
  void SetActive(bool active) { active_ = active; }
  bool activeInHierarchy() const;

  // Path lookup below this node, "a/b/c"; nullptr when absent.
  Node* Find(std::string_view path) const;
  Node* FindChild(std::string_view name) const;
  std::string Path() const;  // from the root's child down, "main/money/0"

  Image& AddImage(std::string sprite = {}, Color color = {});
  Label& AddLabel(std::string text = {}, float fontSize = 40, Color color = Label{}.color);
  Button& AddButton(std::function<void()> onClick = {});
  Slider& AddSlider();
  ScrollView& AddScrollView(Node* content);
  Animator& AddAnimator();
  ParticleEffect& AddParticle(std::string sprite = {}, Color color = {});

  Image* image() const { return image_.get(); }
  Label* label() const { return label_.get(); }
  Button* button() const { return button_.get(); }
  Slider* slider() const { return slider_.get(); }
  ScrollView* scrollView() const { return scroll_.get(); }
  Animator* animator() const { return animator_.get(); }
  ParticleEffect* particle() const { return particle_.get(); }

  Vec2 position;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};

 private:
  std::string name_;
  Node* parent_ = nullptr;
  bool active_ = true;
  std::vector<std::unique_ptr<Node>> children_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Label> label_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<Slider> slider_;
  std::unique_ptr<ScrollView> scroll_;
  std::unique_ptr<Animator> animator_;
  std::unique_ptr<ParticleEffect> particle_;
};

// Convenience for labels: sets the text of a node that carries a label; ignores others.
void SetText(Node* node, std::string_view text);
inline void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace platform
