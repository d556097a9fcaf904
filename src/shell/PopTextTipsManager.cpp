/*
 * Shows a toast, moves it off nodes it must not cover, and schedules its closing. ShowTips()
 * activates the panel before it calls KeepClear(), which does not place a hidden panel.
 */
#include "shell/PopTextTipsManager.h"

#include "platform/Engine.h"
#include "platform/Layout.h"

namespace {

constexpr float kGap = 24;

}  // namespace

PopTextTipsManager::~PopTextTipsManager() {
  if (instance == this) instance = nullptr;
}

void PopTextTipsManager::Awake() { instance = this; }

void PopTextTipsManager::ShowTips(const std::string& tips) {
  platform::SetText(tipsText, tips);
  platform::SetActive(tipsPanel, true);
  KeepClear();
  // Earlier closes stay scheduled: a second toast is cut short by the first one's close.
  platform::Engine::Get().scheduler.Invoke([this] { ClosePanel(); }, kShowSeconds, "PopTextTipsManager.ClosePanel");
}

void PopTextTipsManager::ClosePanel() { platform::SetActive(tipsPanel, false); }

void PopTextTipsManager::KeepClear() {
  if (!tipsPanel) return;
  // Takes back the last shift before measuring, or repeated calls would add up.
  tipsPanel->position.y -= shift_;
  shift_ = 0;
  if (!tipsPanel->activeInHierarchy() || !tipsPanel->parent()) return;
  const platform::Node* root = tipsPanel;
  while (root->parent()) root = root->parent();
  const float w = root->size.x, h = root->size.y;
  const platform::Rect toast = platform::Place(*tipsPanel, w, h).rect;
  for (const platform::Node* n : keepClear) {
    if (!n || !n->activeInHierarchy()) continue;
    const platform::Rect r = platform::Place(*n, w, h).rect;
    if (!toast.Overlaps(r)) continue;
    // y grows downwards. A toast at 90, 40 high, over a node at 100 moves by 100 - 24 - 130 = -54,
    // ending 24 above it.
    float move = r.y - kGap - (toast.y + toast.h);
    if (toast.y + move < 0) move = r.y + r.h + kGap - toast.y;
    const float scale = platform::Place(*tipsPanel->parent(), w, h).scaleY;
    // The move is in root units, position in the parent's, hence the division.
    shift_ = scale > 0 ? move / scale : move;
    tipsPanel->position.y += shift_;
    return;
  }
}
