#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/Layout.h"
#include "platform/Node.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TYCOON_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define TYCOON_TEST_ASAN 1
#endif
#endif

using platform::Node;

TEST(WidgetTree, HierarchyActivityAndPaths) {
  Node root("root");
  Node* a = root.AddChild("a");
  Node* b = a->AddChild("b");
  EXPECT_EQ(root.Find("a/b"), b);
  EXPECT_EQ(root.Find("a/x"), nullptr);
  EXPECT_EQ(b->Path(), "a/b");
  a->SetActive(false);
  // Deactivating a parent leaves the child's own flag alone; only its state in the hierarchy
  // changes.
  EXPECT_TRUE(b->activeSelf());
  EXPECT_FALSE(b->activeInHierarchy());
  Node* c = root.AddChild("c");
  b->SetParent(c);
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(root.Find("c/b"), b);
  Node* d = c->AddChild("d");
  d->SetAsFirstSibling();
  EXPECT_EQ(d->GetSiblingIndex(), 0);
  EXPECT_EQ(b->GetSiblingIndex(), 1);
}

TEST(WidgetTree, HitTestFindsTopmostCatcherAndHonoursCovers) {
  Node root("root");
  root.size = {1080, 1920};
  Node* button = root.AddChild("button");
  button->size = {200, 100};
  button->AddButton([] {});
  Node* cover = root.AddChild("cover");
  cover->size = {100, 100};
  cover->position = {50, 0};
  cover->AddImage("rect");
  // The cover sits over the right half of the button.
  EXPECT_EQ(platform::HitTest(root, 540 + 60, 960, 1080, 1920), cover);
  EXPECT_EQ(platform::HitTest(root, 540 - 60, 960, 1080, 1920), button);
  cover->image()->raycastTarget = false;
  EXPECT_EQ(platform::HitTest(root, 540 + 60, 960, 1080, 1920), button);
  button->SetActive(false);
  EXPECT_EQ(platform::HitTest(root, 540 - 60, 960, 1080, 1920), nullptr);
}

TEST(WidgetTree, ScrollViewMovesContentAndClipsHits) {
  Node root("root");
  root.size = {1080, 1920};
  Node* view = root.AddChild("view");
  view->size = {1080, 1000};
  Node* content = view->AddChild("content");
  auto& scroll = view->AddScrollView(content);
  scroll.contentHeight = 3000;
  Node* item = content->AddChild("item");
  item->size = {1080, 100};
  item->position = {0, -1500 + 50};  // the first row of the content
  item->AddButton([] {});
  platform::ApplyScroll(*view);
  // The viewport is centred and spans y 460 to 1460, which puts the centre of the first row at
  // 510.
  EXPECT_EQ(platform::HitTest(root, 540, 460 + 50, 1080, 1920), item);
  platform::ScrollBy(*view, 500);
  // The scroll range is 3000 - 1000 = 2000, and 500 of it lowers the position from 1 by 0.25.
  EXPECT_FLOAT_EQ(scroll.verticalPosition, 0.75f);
  // Scrolled out of the viewport: not hit even though the rectangle is still on screen.
  EXPECT_NE(platform::HitTest(root, 540, 10, 1080, 1920), item);
  platform::ScrollBy(*view, -100000);
  EXPECT_FLOAT_EQ(scroll.verticalPosition, 1.f);
}

TEST(WidgetTree, AnimatorFiresEndOfStateOnce) {
  platform::Animator anim;
  anim.stateLengths["pop"] = 1.0f;
  int ended = 0;
  anim.onStateEnd = [&](const std::string& s) { ended += s == "pop"; };
  anim.SetSpeed(2);
  anim.Play("pop");
  anim.Advance(0.4f);
  EXPECT_EQ(ended, 0);
  anim.Advance(0.2f);
  anim.Advance(0.2f);
  EXPECT_EQ(ended, 1);
}

// Parts are found wherever they appear: added deep in a branch after the first frame, or on a
// branch moved from another tree under nodes that never carried a part.
TEST(WidgetTree, PartsAdvanceWhereverTheyAreAddedOrMovedTo) {
  Node root("root");
  Node* deep = root.AddChild("a")->AddChild("b")->AddChild("c");
  Node* quiet = root.AddChild("x")->AddChild("y");
  for (int i = 0; i < 5; ++i) quiet->AddChild("filler")->AddChild("more");
  root.AdvanceParts(0.1f);  // sorted with no part at all
  int here = 0, moved = 0;
  deep->AddTicker([&](float) { ++here; });
  root.AdvanceParts(0.1f);
  EXPECT_EQ(here, 1);

  Node other("other");
  Node* branch = other.AddChild("branch");
  branch->AddChild("leaf")->AddTicker([&](float) { ++moved; });
  other.AdvanceParts(0.1f);
  EXPECT_EQ(moved, 1);
  branch->SetParent(quiet);
  root.AdvanceParts(0.1f);
  other.AdvanceParts(0.1f);
  EXPECT_EQ(here, 2);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(root.PartCount(), 2u);
  EXPECT_EQ(other.PartCount(), 0u);

  root.Find("x")->SetActive(false);
  root.AdvanceParts(0.1f);
  EXPECT_EQ(here, 3);
  EXPECT_EQ(moved, 2);
}

// A node that only loops an animator is on its tree's clock, its time worked out when read;
// it must read as any animator advanced frame by frame would, and pick up whatever it is given
// later: a ticker, a state with an end.
TEST(WidgetTree, LoopingAnimatorsAdvanceAsEveryPartDoes) {
  Node root("root");
  Node* belt = root.AddChild("belt");
  belt->AddAnimator().Play("conveyor");
  belt->animator()->SetSpeed(2.5f);
  Node* hidden = root.AddChild("hidden");
  hidden->AddAnimator().Play("conveyor");
  hidden->SetActive(false);
  for (int i = 0; i < 120; ++i) root.AdvanceParts(1.0f / 60);
  EXPECT_NEAR(belt->animator()->time(), 5.0f, 1e-5f);
  EXPECT_EQ(hidden->animator()->time(), 0);
  const float stopped = belt->animator()->time();
  belt->animator()->SetSpeed(0);
  root.AdvanceParts(0.1f);
  EXPECT_EQ(belt->animator()->time(), stopped);

  // A ticker added to it runs from the next frame on.
  int ticks = 0;
  belt->AddTicker([&](float) { ++ticks; });
  belt->animator()->SetSpeed(1);
  root.AdvanceParts(0.5f);
  EXPECT_EQ(ticks, 1);
  EXPECT_NEAR(belt->animator()->time(), stopped + 0.5f, 1e-5f);

  // A state with a length played on a looping animator ends, and tells so, once.
  Node* pop = root.AddChild("pop");
  int ended = 0;
  pop->AddAnimator().Play("loop");
  root.AdvanceParts(0.1f);
  pop->animator()->stateLengths["pop"] = 0.25f;
  pop->animator()->onStateEnd = [&](const std::string&) { ++ended; };
  pop->animator()->Play("pop");
  for (int i = 0; i < 5; ++i) root.AdvanceParts(0.1f);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(pop->animator()->finished);

  // A looper hidden by another part's event during a frame does not advance in that frame.
  Node* first = root.AddChild("first");
  first->AddTicker([&](float) { hidden->SetActive(false); });
  hidden->SetActive(true);
  root.AdvanceParts(0.1f);  // sorted with the new ticker; hides the looper at once
  EXPECT_EQ(hidden->animator()->time(), 0);
}

// Ten minutes of frames with the speed changed, the node hidden and shown, played again and
// moved to another tree: read at every frame, the looper's time is the sum of the frames it was
// shown in, times the speed of each, as an animator advanced frame by frame has it (whose float
// sum drifts a little over minutes: the clock's reading does not).
TEST(WidgetTree, ALooperReadAtAnyFrameHasTheTimeOfOneAdvancedEveryFrame) {
  Node root("root"), other("other");
  Node* row = root.AddChild("row");
  Node* belt = row->AddChild("belt");
  belt->AddAnimator().Play("conveyor");
  platform::Animator eager;
  eager.Play("conveyor");
  double exact = 0, speed = 1;
  Node* tree = &root;
  for (int f = 0; f < 36000; ++f) {
    if (f % 1500 == 700) {
      speed = 1.0 + (f % 7) * 0.5;
      belt->animator()->SetSpeed(static_cast<float>(speed));
      eager.SetSpeed(static_cast<float>(speed));
    }
    if (f % 2400 == 100) row->SetActive(false);
    if (f % 2400 == 400) row->SetActive(true);
    if (f == 20000) {
      belt->animator()->Play("conveyor");
      eager.Play("conveyor");
      exact = 0;
    }
    if (f == 30000) {
      belt->SetParent(other.AddChild("row"));
      tree = &other;
    }
    tree->AdvanceParts(1.0f / 60);
    if (belt->activeInHierarchy()) {
      eager.Advance(1.0f / 60);
      exact += static_cast<double>(1.0f / 60) * speed;
    }
    ASSERT_NEAR(belt->animator()->time(), exact, 1e-4 + 1e-6 * exact) << "frame " << f;
    ASSERT_NEAR(belt->animator()->time(), eager.time(), 1e-3 * exact + 1e-4) << "frame " << f;
  }
  EXPECT_GT(exact, 300);
}

// A particle effect at rest on screen is passed over by the frames; restarted, it plays from the
// next frame as any part does, and a restart between frames plays in the frame that follows.
TEST(WidgetTree, ARestingParticleEffectPlaysWhenRestarted) {
  Node root("root");
  Node* sparkle = root.AddChild("sparkle");
  platform::ParticleEffect& effect = sparkle->AddParticle("shine");
  effect.duration = 0.5f;
  root.AdvanceParts(0.1f);
  EXPECT_FALSE(effect.playing);
  effect.Restart();
  root.AdvanceParts(0.1f);
  EXPECT_TRUE(effect.playing);
  EXPECT_FLOAT_EQ(effect.time, 0.1f);
  for (int i = 0; i < 5; ++i) root.AdvanceParts(0.1f);
  EXPECT_FALSE(effect.playing);

  // Restarted by another part during a frame: it starts on the next one.
  int ticks = 0;
  root.AddChild("ticker")->AddTicker([&](float) {
    if (++ticks == 2) effect.Restart();
  });
  root.AdvanceParts(0.1f);  // sorted again with the ticker; the effect rests
  root.AdvanceParts(0.1f);  // the ticker restarts it
  EXPECT_TRUE(effect.playing);
  EXPECT_EQ(effect.time, 0);
  root.AdvanceParts(0.1f);
  EXPECT_FLOAT_EQ(effect.time, 0.1f);

  // Moved to another tree while at rest, it plays there.
  for (int i = 0; i < 6; ++i) root.AdvanceParts(0.1f);
  ASSERT_FALSE(effect.playing);
  Node other("other");
  sparkle->SetParent(other.AddChild("holder"));
  other.AdvanceParts(0.1f);
  effect.Restart();
  other.AdvanceParts(0.2f);
  EXPECT_FLOAT_EQ(effect.time, 0.2f);
}

// Nodes live in pooled slots: a destroyed node must stay as visible to the address sanitizer
// as a freed heap block, and its slot must not come straight back to the next node made.
TEST(WidgetTree, DestroyedNodesStayPoisonedAndTheirSlotsWait) {
  auto tree = std::make_unique<Node>("tree");
  Node* gone = tree->AddChild("gone");
  gone->AddChild("below")->AddLabel("text");
  Node* below = gone->child(0);
  tree.reset();
#ifdef TYCOON_TEST_ASAN
  EXPECT_TRUE(__asan_address_is_poisoned(gone));
  EXPECT_TRUE(__asan_address_is_poisoned(below));
#endif
  Node root("root");
  for (int i = 0; i < 8; ++i) {
    Node* fresh = root.AddChild("n" + std::to_string(i));
    EXPECT_NE(fresh, gone);
    EXPECT_NE(fresh, below);
  }
}

// Each thread takes widget memory from pools of its own; a tree may still be made on one thread
// and destroyed on another, and a thread's pools serve the threads after it.
TEST(WidgetTree, TreesMadeOnOneThreadDieOnAnother) {
  auto build = [](const char* name) {
    auto tree = std::make_unique<Node>(name);
    for (int i = 0; i < 300; ++i) tree->AddChild("row" + std::to_string(i))->AddChild("label")->AddButton();
    return tree;
  };
  for (int round = 0; round < 3; ++round) {
    std::unique_ptr<Node> made;
    std::thread maker([&] { made = build("made"); });
    maker.join();
    ASSERT_EQ(made->childCount(), 300u);
    EXPECT_EQ(made->Find("row299/label")->parent()->name(), "row299");
    Node* row = made->child(7);
    made.reset();
#ifdef TYCOON_TEST_ASAN
    EXPECT_TRUE(__asan_address_is_poisoned(row));
#endif
    auto here = build("here");
    std::thread killer([tree = std::move(here)]() mutable { tree.reset(); });
    killer.join();
  }
}
