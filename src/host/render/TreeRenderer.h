#pragma once
#include <cstdint>
#include <unordered_map>

#include "host/render/Damage.h"
#include "host/render/Fonts.h"
#include "host/render/Painter.h"
#include "host/render/TextCache.h"
#include "host/render/Viewport.h"
#include "platform/Layout.h"
#include "platform/Node.h"

namespace app {

// Draws the widget tree in tree order onto one SDL_Renderer (a window's or a software
// renderer on a surface), the reference layout fitted into a letterboxed viewport.
class TreeRenderer {
 public:
  TreeRenderer(SDL_Renderer* renderer, const Fonts& fonts);

  // Paints the whole picture. `pressed` is the node a pointer holds down (drawn smaller and
  // darker); may be null.
  void Draw(const platform::Node& root, const Viewport& viewport, const platform::Node* pressed = nullptr);

  // Repaints only what changed since the last call into a kept canvas, then puts the canvas
  // on the output. False when nothing changed: there is nothing new to present.
  bool DrawChanges(const platform::Node& root, const Viewport& viewport, const platform::Node* pressed = nullptr);
  // Puts the kept canvas, the last picture painted, on the output as it is; false when there is
  // none yet (nothing painted, or the output changed size). A window shown again shows it at
  // once instead of black while the next picture is made.
  bool ShowKept(int outputWidth, int outputHeight);
  // The next DrawChanges repaints and presents everything (the window was exposed).
  void RepaintAll() {
    damage_.Invalidate();
    underlays_.clear();
  }
  // Panels and texts painted by the last DrawChanges (what lies under an opaque panel is not).
  int lastDrawn() const { return drawn_; }
  // Areas repainted by the last DrawChanges.
  const std::vector<SDL_Rect>& lastDamage() const { return lastDamage_; }
  // True when the output keeps its pixels from one frame to the next (a software renderer
  // drawing into the window's surface): then DrawChanges copies only the repainted areas, and
  // only they need to reach the screen (SDL_UpdateWindowSurfaceRects).
  bool keepsOutput() const { return keepsOutput_; }

  TextCache& text() { return text_; }
  // After SDL_RENDER_TARGETS_RESET / SDL_RENDER_DEVICE_RESET: every texture is rebuilt.
  void DropTextures();

  static constexpr SDL_Color kBarColour{14, 15, 22, 255};
  static constexpr SDL_Color kBaseColour{34, 38, 48, 255};

 private:
  // Reference units → pixels: p * k + t.
  struct Xf {
    float k = 1;
    float tx = 0;
    float ty = 0;
  };
  struct Spin {
    TexturePtr texture;
    int w = 0;
    int h = 0;
    float angle = 0;
    uint64_t lastUsed = 0;
    uint64_t takenAt = 0;
  };
  struct Backdrop {
    TexturePtr texture;
    int w = 0;
    int h = 0;
    bool opaque = false;  // every pixel: then it is copied rather than blended
  };

  enum class Pass { Paint, Measure };
  static constexpr uint32_t kNoPiece = UINT32_MAX;
  static constexpr std::size_t kMaxUnderlays = 16;
  static constexpr int kUnderlaysTakenPerFrame = 2;
  static constexpr uint64_t kUnderlayKeepFrames = 120;
  // A node as measured: the pixels it and its subtree paint, and the number the piece after
  // its subtree gets.
  struct Piece {
    const platform::Node* node;
    SDL_Rect bounds;
    uint32_t end;
    SDL_Rect own{};        // where the node itself paints (empty: nothing)
    uint64_t look = 0;     // how it looks there
    bool changed = false;  // new, moved or different since the last frame
  };
  // What an area of the canvas looked like with every piece under `first` painted and none
  // from it on. While those pieces stay as they were, an area within it is repainted from a
  // copy of it and `first` up, not from the backdrop.
  struct Underlay {
    TexturePtr texture;
    SDL_Rect area{};
    uint32_t first = 0;  // the piece's number when taken
    const platform::Node* node = nullptr;
    uint64_t below = 0;  // the pieces under it within the area
    uint64_t lastUsed = 0;
    uint64_t takenAt = 0;
  };
  // Where a piece paints every pixel opaquely (within the clip), found while measuring.
  struct Cover {
    uint32_t order;
    SDL_Rect rect;
  };

  void DrawTree(const platform::Node& root);
  // Repaints one damaged area of the kept canvas; `depth` bounds how often it is split.
  void PaintArea(const platform::Node& root, const SDL_Rect& area, int depth);
  // Paints the area from the topmost panel covering it up, or from a kept underlay and the
  // first piece that changed.
  void PaintLayers(const platform::Node& root, const SDL_Rect& area, uint32_t from);
  // Paints the area with the pieces numbered below `from` left out.
  void PaintFrom(const platform::Node& root, const SDL_Rect& area, uint32_t from, uint32_t shadowless);
  // The number of the topmost piece painting opaquely over all of the area (0: none).
  uint32_t CoverOf(const SDL_Rect& area) const;
  // The lowest-numbered piece within the area that changed; kNoPiece when none did.
  uint32_t FirstChanged(const SDL_Rect& area) const;
  // The pieces numbered below `first` that paint within the area, as one number.
  uint64_t Below(const SDL_Rect& area, uint32_t first) const;
  // Paints a little more than the area, keeping what lies under its first changed piece;
  // false when not worth it (nothing painted then).
  bool TakeUnderlay(const platform::Node& root, const SDL_Rect& area);
  // Painting: the piece numbered `order` is about to be painted.
  void Reach(uint32_t order);
  void DrawNode(const platform::Node& n, Xf xf, float alpha, bool skipEffect);
  // Measuring: records where a node draws and how it looks, painting nothing.
  // `swept` marks the rectangle whatever the node carries (a spinning subtree), with `salt`
  // telling its frames apart.
  void Measure(const platform::Node& n, const platform::Placement& pl, const SDL_FRect& r, float k, float alpha,
               float shade, float salt = 0, bool swept = false);
  // Grows damaged areas over every scaled picture they reach into.
  void TakeWholes(std::vector<SDL_Rect>& damage, const SDL_Rect& output) const;
  // Records the opaque parts of a panel the painter will draw at r.
  void NoteCover(const platform::Image& img, const SDL_FRect& r, float k, float alpha);
  // Measuring: a piece starts (numbered `order`) and ends, its subtree's bounds gathered.
  void BeginPiece(const platform::Node& n);
  void EndPiece(uint32_t order);
  // Painting an area: a subtree that paints nothing in it is passed over whole.
  bool PassOver(const platform::Node& child);
  void PushClip(const SDL_FRect& r);
  void PopClip();
  bool ClipEmpty() const;
  void DrawContent(const platform::Node& n, const platform::Placement& pl, Xf xf, float alpha, float shade);
  void DrawRotated(const platform::Node& n, const platform::Placement& pl, Xf xf, float alpha, float angle);
  void DrawImage(const platform::Image& img, const platform::Placement& pl, const SDL_FRect& r, float k, float alpha,
                 float shade, bool shadow = true);
  void DrawSprite(std::string_view sprite, const platform::Placement& pl, const SDL_FRect& r, float k, SDL_Color c,
                  platform::Image::Fill fill, float fillAmount);
  // Where a label's text image goes, and how far below it its shadow falls (0: none).
  const TextImage* PlaceLabel(const platform::Label& label, const platform::Placement& pl, const SDL_FRect& r, float k,
                              SDL_FRect& at, float& shadowDrop);
  void DrawLabel(const platform::Label& label, const platform::Placement& pl, const SDL_FRect& r, float k, float alpha,
                 float shade);
  void DrawParticles(const platform::Node& n, const platform::Placement& pl, const SDL_FRect& r, float k, float alpha);
  const Backdrop* Scenery(int theme, int w, int h);
  void PruneSpins();  // forgets spin canvases of nodes that stopped spinning a while ago
  SDL_FRect ToPixels(const platform::Rect& r, const Xf& xf) const;

  Painter painter_;
  Pass pass_ = Pass::Paint;
  DamageTracker damage_;
  std::vector<SDL_FRect> measureClips_;
  std::vector<SDL_Rect> measurePixelClips_;  // the same clips as the painter snaps them
  // Repainting an area starts at the last piece covering all of it: what lies under an
  // opaque panel is not painted again. Pieces are numbered in tree order by both passes.
  std::vector<Cover> covers_;
  std::vector<SDL_Rect> wholes_;     // extents of scaled or turned pictures: never painted in parts
  std::vector<Piece> pieces_;        // by number, from the last measuring pass
  std::vector<SDL_Rect> gathering_;  // bounds of the subtrees being measured
  bool cull_ = false;                // painting areas of a measured frame
  uint32_t order_ = 0;
  uint32_t paintFrom_ = 0;   // pieces numbered below it are hidden in the area being painted
  uint32_t shadowless_ = 0;  // the covering panel whose shadow it hides (0: none)
  std::vector<Underlay> underlays_;
  Underlay* taking_ = nullptr;  // being taken while the area is painted
  int taken_ = 0;               // this frame
  int rotating_ = 0;            // inside a spinning subtree's own canvas nothing is numbered or hidden
  // Where the node being drawn sits in the tree (a hash of the path to it). A piece's look
  // includes it: a subtree moved elsewhere in the tree (lifted above a dark layer, put back)
  // paints in a new order among what overlaps it, though its extent and looks stay the same.
  static constexpr uint64_t kRootPlace = 1469598103934665603ull;
  uint64_t place_ = kRootPlace;
  std::vector<SDL_Rect> lastDamage_;
  TexturePtr canvas_;
  int canvasW_ = 0, canvasH_ = 0;
  TextCache text_;
  Viewport viewport_;
  const platform::Node* pressed_ = nullptr;
  std::unordered_map<const platform::Node*, Spin> spins_;
  Backdrop backdrops_[2];
  bool targets_ = false;
  bool keepsOutput_ = false;
  uint64_t frame_ = 0;
  int drawn_ = 0;
};

}  // namespace app
