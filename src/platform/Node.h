#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Widgets.h"

namespace platform {

// Parts that move by themselves — animators, particle effects and tickers — are listed per
// tree, so that a frame visits them and nothing else of the tree:
//  - every tree keeps, at its root, the nodes of the tree that carry such a part, with their
//    ancestors; a node enters the list when the part is added and leaves it when it is
//    destroyed or moved to another tree, whoever builds the screen;
//  - the list is in tree order (rebuilt on the first frame after parts were added or nodes
//    moved), so parts advance in the order a walk of the whole tree would take, and a hidden
//    node is passed over with its whole branch in one step;
//  - AdvanceParts(dt) advances, of those, the ones running (an animator playing a state that
//    has not ended, a particle effect playing, any ticker) on nodes shown on screen. Which
//    parts are on screen is worked out again only after a node was shown or hidden, so a
//    steady frame goes straight through the parts that can move. A part shown by an event
//    during the frame starts on the next one;
//  - of those on screen, a node whose only part is an animator looping a state without a
//    length is put on the tree's clock (see Animator), and one whose only part is a particle
//    effect at rest is passed over until the effect is restarted: a frame touches neither.
// A per-frame refresh that only matters while something is shown (a countdown label, say)
// belongs in a ticker on that node: it then costs nothing while the node is hidden.
struct PartList;

// Nodes and their child lists come from pools of same-sized slots (see Node.cpp): a screen is
// thousands of them built and freed together, and the general allocator, above all under the
// address sanitizer, costs far more per block than a slot.
void* AllocateNodeMemory(std::size_t bytes);
void FreeNodeMemory(void* p, std::size_t bytes) noexcept;

template <class T>
struct NodeMemoryAllocator {
  using value_type = T;
  NodeMemoryAllocator() = default;
  template <class U>
  NodeMemoryAllocator(const NodeMemoryAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateNodeMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeNodeMemory(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const NodeMemoryAllocator<U>&) const noexcept {
    return true;
  }
};

// A node's part in a pooled slot.
template <class T>
struct PartDelete {
  void operator()(T* p) const noexcept {
    p->~T();
    FreeNodeMemory(p, sizeof(T));
  }
};
template <class T>
using PartPtr = std::unique_ptr<T, PartDelete<T>>;

// One element of the widget tree. A node owns its children; position is the offset of its
// centre from the parent's centre in reference units (y grows downwards), size its extent.
class Node {
 public:
  using ChildList = std::vector<std::unique_ptr<Node>, NodeMemoryAllocator<std::unique_ptr<Node>>>;

  explicit Node(std::string name);
  ~Node();
  static void* operator new(std::size_t bytes) { return AllocateNodeMemory(bytes); }
  static void operator delete(void* p, std::size_t bytes) noexcept { FreeNodeMemory(p, bytes); }
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  const ChildList& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Node* child(std::size_t i) const { return children_[i].get(); }

  Node* AddChild(std::string_view name);
  // Moves this node under newParent (last sibling, or at index when given).
  void SetParent(Node* newParent, int index = -1);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  bool activeSelf() const { return active_; }
  void SetActive(bool active);
  bool activeInHierarchy() const;
  // How often this node was turned on: a panel hidden and shown again is a new showing.
  uint32_t timesShown() const { return timesShown_; }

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
  // A routine called once per frame with the frame's time while this node is shown.
  Ticker& AddTicker(std::function<void(float)> onFrame);

  Image* image() const { return image_ ? &*image_ : nullptr; }
  Label* label() const { return label_ ? &*label_ : nullptr; }
  Button* button() const { return button_.get(); }
  Slider* slider() const { return slider_.get(); }
  ScrollView* scrollView() const { return scroll_.get(); }
  Animator* animator() const { return animator_.get(); }
  ParticleEffect* particle() const { return particle_.get(); }
  Ticker* ticker() const { return ticker_.get(); }

  // Advances the running parts of the tree this node belongs to (see above). Parts added
  // during the call start on the next one.
  void AdvanceParts(float dt);
  // How many nodes of this tree carry a part that moves by itself.
  std::size_t PartCount();

  Vec2 position;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};

 private:
  Node(std::string_view name, Node* parent);  // a child, in its parent's tree
  void ListPart();
  // Appends this branch's part-carrying nodes and their ancestors; false when there are none.
  bool Collect(PartList& list);
  static void Sort(PartList& list);
  void MoveToList(PartList* list);
  // Marks this node and its ancestors as having had a part carrier in their branch.
  void MarkPartsBelow();
  bool HasMovingPart() const { return animator_ || particle_ || ticker_; }

  std::string name_;
  Node* parent_ = nullptr;
  bool active_ = true;
  uint32_t timesShown_ = 0;
  // Declared before the children: the root's list outlives every node that is listed in it.
  std::unique_ptr<PartList> ownList_;
  PartList* list_ = nullptr;
  bool inWalk_ = false;  // listed in list_, as a part carrier or an ancestor of one
  // This branch has carried a moving part at some time (never cleared; every ancestor of a
  // marked node is marked): a sort passes over the unmarked branches, most of a screen, unseen.
  bool partsBelow_ = false;
  ChildList children_;
  // The parts most nodes carry live in the node: a screen is thousands of nodes built at once,
  // and each allocation saved is one fewer for the allocator (and the sanitizers) to track.
  mutable std::optional<Image> image_;
  mutable std::optional<Label> label_;
  PartPtr<Button> button_;
  PartPtr<Slider> slider_;
  PartPtr<ScrollView> scroll_;
  PartPtr<Animator> animator_;
  PartPtr<ParticleEffect> particle_;
  PartPtr<Ticker> ticker_;
};

// Convenience for labels: sets the text of a node that carries a label; ignores others.
void SetText(Node* node, std::string_view text);
inline void SetActive(Node* node, bool active) {
  if (node) node->SetActive(active);
}

}  // namespace platform
