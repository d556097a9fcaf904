#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace app {

// Which parts of the picture changed since the last frame. Each drawn piece is recorded
// under a stable key with its pixel extent and a hash of how it looks; a piece that moved,
// changed or vanished damages where it was and where it is.
class DamageTracker {
 public:
  void Begin();
  // True when the piece is new, moved or looks different since the last frame.
  bool Mark(uint64_t key, const SDL_Rect& extent, uint64_t look);
  // The damaged areas of this frame, merged into a few rectangles within the output.
  const std::vector<SDL_Rect>& End(int outputW, int outputH);
  // The next frame repaints everything.
  void Invalidate() { full_ = true; }

 private:
  struct Record {
    SDL_Rect extent;
    uint64_t look;
    uint64_t frame;
  };
  void Add(const SDL_Rect& r);

  std::unordered_map<uint64_t, Record> records_;
  std::vector<SDL_Rect> damage_;
  uint64_t frame_ = 0;
  bool full_ = true;
};

// Merges overlapping or nearby rectangles; past `limit` of them everything becomes one.
void MergeRects(std::vector<SDL_Rect>& rects, std::size_t limit);

}  // namespace app
