/*
 * Works out which screen rectangles need repainting by comparing each drawn piece with its record
 * from the previous frame. A frame runs Begin, one Mark per piece drawn, then End, which treats
 * unmarked records as vanished, clips to the screen and merges. The records carry over between
 * frames, while the damage list is rebuilt each time.
 */
#include "host/render/Damage.h"

#include <algorithm>

namespace app {

namespace {

constexpr std::size_t kMaxRects = 12;
// Two 20x20 squares at x 0 and 100 in one row have a 120x20 union: 2400 pixels against 400 + 400 +
// 4096, so they merge.
constexpr int64_t kMergeSlack = 4096;  // pixels of waste worth one fewer redraw pass

int64_t Area(const SDL_Rect& r) { return int64_t{r.w} * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

}  // namespace

void MergeRects(std::vector<SDL_Rect>& rects, std::size_t limit) {
  bool merged = limit > 0;
  // Each merge restarts the scan, because the grown rectangle may now reach ones it was already
  // compared with.
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const SDL_Rect u = Union(rects[i], rects[j]);
        if (Area(u) <= Area(rects[i]) + Area(rects[j]) + kMergeSlack || SDL_HasIntersection(&rects[i], &rects[j])) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
  }
  // A limit of 0 skips the pairwise pass and comes straight here, giving one bounding rectangle.
  if (rects.size() > limit && !rects.empty()) {
    SDL_Rect all = rects.front();
    for (const SDL_Rect& r : rects) all = Union(all, r);
    rects.assign(1, all);
  }
}

void DamageTracker::Begin() {
  ++frame_;
  damage_.clear();
}

void DamageTracker::Add(const SDL_Rect& r) {
  if (r.w > 0 && r.h > 0) damage_.push_back(r);
}

bool DamageTracker::Mark(uint64_t key, const SDL_Rect& extent, uint64_t look) {
  // try_emplace leaves an existing record untouched, so `rec` still holds the last known extent
  // and look for the comparison below.
  auto [it, fresh] = records_.try_emplace(key, Record{extent, look, frame_});
  Record& rec = it->second;
  if (fresh) {
    Add(extent);
    return true;
  }
  if (rec.frame == frame_) {
    // The same key twice in one frame: both places count.
    Add(extent);
    // The record grows to cover both places, so if the key vanishes later, both get repainted.
    rec.extent = Union(rec.extent, extent);
    return true;
  }
  const bool changed = rec.look != look || !SDL_RectEquals(&rec.extent, &extent);
  if (changed) {
    Add(rec.extent);
    Add(extent);
  }
  rec = {extent, look, frame_};
  return changed;
}

const std::vector<SDL_Rect>& DamageTracker::End(int w, int h) {
  // Runs before the full-repaint return, so vanished pieces are dropped from the records on those
  // frames as well.
  for (auto it = records_.begin(); it != records_.end();) {
    if (it->second.frame != frame_) {
      Add(it->second.extent);
      it = records_.erase(it);
    } else {
      ++it;
    }
  }
  const SDL_Rect screen{0, 0, w, h};
  if (full_) {
    full_ = false;
    damage_.assign(1, screen);
    return damage_;
  }
  for (SDL_Rect& r : damage_)
    if (!SDL_IntersectRect(&r, &screen, &r)) r = {0, 0, 0, 0};
  std::erase_if(damage_, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
  if (damage_.size() > 64) {
    MergeRects(damage_, 0);  // a moving list: one rectangle around it all
  } else if (damage_.size() > 1) {
    // Sorting first keeps neighbours together, so merging stays cheap.
    std::sort(damage_.begin(), damage_.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
    MergeRects(damage_, kMaxRects);
  }
  return damage_;
}

}  // namespace app
