#include "platform/Node.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TYCOON_NODE_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TYCOON_NODE_POOL_ASAN 1
#endif
#ifdef TYCOON_NODE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define TYCOON_POISON(p, n) __asan_poison_memory_region((p), (n))
#define TYCOON_UNPOISON(p, n) __asan_unpoison_memory_region((p), (n))
#else
#define TYCOON_POISON(p, n) ((void)(p), (void)(n))
#define TYCOON_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace platform {

namespace {

// Slots of one size carved from large blocks. A freed slot is poisoned for the address
// sanitizer and handed out again oldest first, so a stale pointer to a destroyed node is
// caught for as long as the heap's own quarantine would; the bytes between slots stay
// poisoned, so running off the end of one is caught too. The blocks are kept for the process.
class SlotPool {
 public:
  static constexpr std::size_t kGap = 16;
  static constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;

  void Init(std::size_t slot) { slot_ = slot; }

  void* Take() {
    if (count_ == 0) Grow();
    void* p = free_[head_];
    head_ = Wrap(head_ + 1);
    --count_;
    TYCOON_UNPOISON(p, slot_);
    return p;
  }

  void Give(void* p) {
#ifdef TYCOON_NODE_POOL_ASAN
    if (__asan_address_is_poisoned(p)) {
      std::fprintf(stderr, "node memory %p freed twice\n", p);
      std::abort();
    }
#endif
    TYCOON_POISON(p, slot_);
    Push(p);
  }

 private:
  void Grow() {
    const std::size_t stride = slot_ + kGap;
    const std::size_t count = kBlockBytes / stride;
    auto* block = static_cast<std::byte*>(::operator new(count* stride));
    TYCOON_POISON(block, count * stride);
    blocks_.push_back(block);
    // Room in the ring for every slot this pool made, so that a free of one never allocates.
    Resize(free_.size() + count);
    for (std::size_t i = 0; i < count; ++i) Push(block + i * stride);
  }

  void Resize(std::size_t size) {
    std::vector<void*> ring(size);
    for (std::size_t i = 0; i < count_; ++i) ring[i] = free_[Wrap(head_ + i)];
    free_ = std::move(ring);
    head_ = 0;
  }

  // An index of the ring from one less than twice its size: no division on the hot path.
  std::size_t Wrap(std::size_t i) const { return i >= free_.size() ? i - free_.size() : i; }

  void Push(void* p) {
    // Slots made by another thread's pools and freed on this one can outnumber the room.
    if (count_ == free_.size()) Resize(2 * free_.size() + 64);
    free_[Wrap(head_ + count_)] = p;
    ++count_;
  }

  std::size_t slot_ = 0;
  // The free slots, oldest first: a ring of count_ entries from head_.
  std::vector<void*> free_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  std::vector<std::byte*> blocks_;
};

// Sizes up to kLargest in steps of kStep, one pool each; larger requests (a long child list)
// go to the general allocator.
constexpr std::size_t kStep = 32;
constexpr std::size_t kLargest = 512;

struct Pools {
  SlotPool pool[kLargest / kStep];
  Pools() {
    for (std::size_t i = 0; i < kLargest / kStep; ++i) pool[i].Init((i + 1) * kStep);
  }
};

// Every thread has pools of its own, so that making or destroying a widget takes no lock; a
// slot freed on another thread joins that thread's pools. A thread's pools outlive it: the next
// thread to need pools takes them over. None is ever destroyed, as a widget may outlive every
// static of this file.
std::mutex leftMutex;
std::vector<Pools*>& LeftPools() {
  static auto* left = new std::vector<Pools*>;
  return *left;
}

thread_local Pools* mine = nullptr;
thread_local bool handedBack = false;

// Hands this thread's pools on when the thread ends.
struct HandBack {
  HandBack() noexcept { handedBack = false; }
  ~HandBack() {
    const std::lock_guard<std::mutex> lock(leftMutex);
    LeftPools().push_back(mine);
    mine = nullptr;
    handedBack = true;
  }
};
thread_local HandBack handBack;

Pools& Mine() {
  if (mine) return *mine;
  const bool ending = handedBack;
  if (!ending) (void)&handBack;  // made now, so that it runs when the thread ends
  const std::lock_guard<std::mutex> lock(leftMutex);
  auto& left = LeftPools();
  if (left.empty()) {
    mine = new Pools;
  } else {
    mine = left.back();
    left.pop_back();
  }
  return *mine;
}

template <class T>
PartPtr<T> MakePart() {
  void* memory = AllocateNodeMemory(sizeof(T));
  try {
    return PartPtr<T>(new (memory) T());
  } catch (...) {
    FreeNodeMemory(memory, sizeof(T));
    throw;
  }
}

}  // namespace

void* AllocateNodeMemory(std::size_t bytes) {
  if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  return Mine().pool[(bytes - 1) / kStep].Take();
}

void FreeNodeMemory(void* ptr, std::size_t bytes) noexcept {
  if (!ptr) return;
  if (bytes == 0 || bytes > kLargest) {
    ::operator delete(ptr);
    return;
  }
  Mine().pool[(bytes - 1) / kStep].Give(ptr);
}

struct PartList {
  // The nodes carrying a part and all their ancestors, in tree order; `end` is the index just
  // past the node's subtree, so a hidden node skips everything below it at once.
  struct Entry {
    Node* node;
    std::size_t end;
  };
  Node* root = nullptr;
  std::vector<Entry> walk;  // a destroyed node leaves a null
  // Every change of a node's active flag in this tree counts here.
  uint64_t activity = 0;
  // The part carriers on screen as of activity == visibleAt, in tree order: those that only
  // loop an animator (most of a screen's moving parts, with nothing to tell when they advance)
  // and the others.
  std::vector<Node*> visible, loopers;
  // The nodes whose only part is a particle effect at rest: passed over until it is restarted.
  std::vector<Node*> resting;
  // The loopers are on this clock, which the frames move on.
  AnimatorClock clock;
  uint64_t visibleAt = ~uint64_t{0};
  bool stale = false;  // parts added or nodes moved since the last sort
  bool dying = false;  // the whole tree is going: nobody needs to be unlisted
};

namespace {

bool Runs(const Animator* a) { return a && !a->state.empty() && !a->finished; }

}  // namespace

bool Node::Collect(PartList& list) {
  if (!partsBelow_) return false;
  auto& walk = list.walk;
  const std::size_t at = walk.size();
  walk.push_back({this, 0});
  bool any = HasMovingPart();
  for (auto& c : children_) any = c->Collect(list) || any;
  if (!any) {
    walk.resize(at);
    return false;
  }
  inWalk_ = true;
  walk[at].end = walk.size();
  return true;
}

void Node::Sort(PartList& list) {
  for (auto& e : list.walk)
    if (e.node) e.node->inWalk_ = false;
  list.walk.clear();
  list.root->Collect(list);
  list.stale = false;
  list.visibleAt = ~uint64_t{0};
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (active) ++timesShown_;
  ++list_->activity;
}

Node::Node(std::string name) : name_(std::move(name)), ownList_(std::make_unique<PartList>()) {
  ownList_->root = this;
  list_ = ownList_.get();
}

Node::~Node() {
  if (ownList_) ownList_->dying = true;
  if (!inWalk_ || list_->dying) return;
  for (auto& e : list_->walk)
    if (e.node == this) e.node = nullptr;
  for (auto& n : list_->visible)
    if (n == this) n = nullptr;
  for (auto& n : list_->loopers)
    if (n == this) n = nullptr;
  for (auto& n : list_->resting)
    if (n == this) n = nullptr;
}

Node::Node(std::string_view name, Node* parent) : name_(name), parent_(parent), list_(parent->list_) {}

Node* Node::AddChild(std::string_view name) {
  // Room for a few at once: most parents have two to four children.
  if (children_.empty()) children_.reserve(4);
  children_.push_back(std::unique_ptr<Node>(new Node(name, this)));
  return children_.back().get();
}

void Node::ListPart() {
  // Called before the part is set: a node already listed keeps its place, but what it carries
  // is sorted again.
  if (!HasMovingPart()) list_->stale = true;
  list_->visibleAt = ~uint64_t{0};
  MarkPartsBelow();
}

void Node::MarkPartsBelow() {
  for (Node* n = this; n && !n->partsBelow_; n = n->parent_) n->partsBelow_ = true;
}

void Node::MoveToList(PartList* list) {
  // Off the old tree's clock: the new tree puts it on its own when it sorts.
  if (animator_) animator_->LeaveClock();
  if (particle_) particle_->Wake();
  list_ = list;
  for (auto& c : children_) c->MoveToList(list);
}

void Node::AdvanceParts(float dt) {
  PartList& list = *list_;
  if (list.stale) Sort(list);
  if (list.visibleAt != list.activity || list.clock.resort) {
    // As a walk of the whole tree would, minus the branches without parts: a hidden node is
    // passed over with everything below it.
    for (Node* n : list.loopers)
      if (n && n->animator_) n->animator_->LeaveClock();
    for (Node* n : list.resting)
      if (n && n->particle_) n->particle_->Wake();
    list.visible.clear();
    list.loopers.clear();
    list.resting.clear();
    for (std::size_t i = 0; i < list.walk.size();) {
      Node* n = list.walk[i].node;
      if (n && !n->active_) {
        i = list.walk[i].end;
        continue;
      }
      if (n && n->HasMovingPart()) {
        Animator* a = n->animator_.get();
        ParticleEffect* p = n->particle_.get();
        if (a && !p && !n->ticker_ && a->stateLengths.empty() && Runs(a)) {
          a->JoinClock(list.clock);
          list.loopers.push_back(n);
        } else if (p && !a && !n->ticker_ && !p->playing) {
          p->Rest(list.clock);
          list.resting.push_back(n);
        } else {
          list.visible.push_back(n);
        }
      }
      ++i;
    }
    list.visibleAt = list.activity;
    list.clock.resort = false;
  }
  // Index loop over the size at the start: a node destroyed by an event leaves a null behind,
  // and one hidden by an event is checked again.
  const uint64_t activity = list.activity;
  const std::size_t count = list.visible.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node* n = list.visible[i];
    if (!n) continue;
    Animator* animator = n->animator_.get();
    const bool animates = Runs(animator);
    if (!animates && !(n->particle_ && n->particle_->playing) && !n->ticker_) continue;
    if (list.activity != activity && !n->activeInHierarchy()) continue;
    if (animates) {
      animator->Advance(dt);
      if (list.visible[i] != n) continue;  // an event destroyed the node
    }
    if (ParticleEffect* particle = n->particle_.get()) particle->Advance(dt);
    if (Ticker* ticker = n->ticker_.get(); ticker && ticker->onFrame) ticker->onFrame(dt);
  }
  // A looper an event hid during the frame stops before it: it does not move in this frame.
  if (list.activity != activity)
    for (Node* n : list.loopers)
      if (n && n->animator_ && !n->activeInHierarchy()) n->animator_->LeaveClock();
  list.clock.now += dt;
}

std::size_t Node::PartCount() {
  if (list_->stale) Sort(*list_);
  return static_cast<std::size_t>(std::count_if(list_->walk.begin(), list_->walk.end(), [](const PartList::Entry& e) {
    return e.node && e.node->HasMovingPart();
  }));
}

void Node::SetParent(Node* newParent, int index) {
  if (!parent_ || !newParent) return;
  // Listed parts may change order, or trees.
  if (!list_->walk.empty()) list_->stale = true;
  if (newParent->list_ != list_) {
    newParent->list_->stale = true;
    MoveToList(newParent->list_);
  }
  auto& from = parent_->children_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  from.erase(it);
  auto& to = newParent->children_;
  const auto at = (index < 0 || index >= static_cast<int>(to.size())) ? to.end() : to.begin() + index;
  to.insert(at, std::move(self));
  parent_ = newParent;
  if (partsBelow_) newParent->MarkPartsBelow();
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
  while (n && !path.empty()) {
    const auto slash = path.find('/');
    n = n->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(n);
}

std::string Node::Path() const {
  if (!parent_ || !parent_->parent_) return name_;
  return parent_->Path() + "/" + name_;
}

Image& Node::AddImage(std::string sprite, Color color) {
  image_.emplace();
  image_->sprite = std::move(sprite);
  image_->color = color;
  return *image_;
}

Label& Node::AddLabel(std::string text, float fontSize, Color color) {
  label_.emplace();
  label_->text = std::move(text);
  label_->fontSize = fontSize;
  label_->color = color;
  return *label_;
}

Button& Node::AddButton(std::function<void()> onClick) {
  button_ = MakePart<Button>();
  button_->onClick = std::move(onClick);
  return *button_;
}

Slider& Node::AddSlider() {
  slider_ = MakePart<Slider>();
  return *slider_;
}

ScrollView& Node::AddScrollView(Node* content) {
  scroll_ = MakePart<ScrollView>();
  scroll_->content = content;
  return *scroll_;
}

Animator& Node::AddAnimator() {
  ListPart();
  animator_ = MakePart<Animator>();
  return *animator_;
}

ParticleEffect& Node::AddParticle(std::string sprite, Color color) {
  ListPart();
  particle_ = MakePart<ParticleEffect>();
  particle_->sprite = std::move(sprite);
  particle_->color = color;
  return *particle_;
}

Ticker& Node::AddTicker(std::function<void(float)> onFrame) {
  ListPart();
  ticker_ = MakePart<Ticker>();
  ticker_->onFrame = std::move(onFrame);
  return *ticker_;
}

void SetText(Node* node, std::string_view text) {
  // Unchanged text is left alone: no copy, and nothing for the renderer to redo.
  if (node && node->label() && node->label()->text != text) node->label()->text.assign(text);
}

}  // namespace platform
