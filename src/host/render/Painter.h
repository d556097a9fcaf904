#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "host/render/SdlHandles.h"

namespace app {

// Pixel-space drawing on one SDL_Renderer: anti-aliased rounded rectangles and ellipses from
// cached masks, pies, tinted textures, a clip stack. Everything blends; rectangles are snapped
// to whole pixels so neighbouring pieces of one shape never overlap.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);

  SDL_Renderer* renderer() const { return renderer_; }

  void Clear(SDL_Color c);
  void FillRect(const SDL_FRect& r, SDL_Color c);
  void RoundRect(const SDL_FRect& r, float radius, SDL_Color c);
  void Ellipse(const SDL_FRect& r, SDL_Color c);
  // A clockwise pie from twelve o'clock covering `fraction` of the turn, inscribed in r when
  // `ellipse`, else filling r as far as the pie reaches.
  void Pie(const SDL_FRect& r, float fraction, SDL_Color c, bool ellipse);
  // A soft round highlight, brightest in the middle.
  void Shine(const SDL_FRect& r, SDL_Color c);
  void Texture(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color tint, double angle = 0);

  // Clips are intersected with the one below them.
  void PushClip(const SDL_FRect& r);
  void PopClip();
  // Whether anything of r can show through the clip.
  bool Visible(const SDL_FRect& r) const;
  bool Overlaps(const SDL_Rect& r) const;  // the same for whole pixels; an empty r never shows
  bool ClipEmpty() const { return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0); }
  // Render targets start unclipped; the stack is saved and restored around them.
  std::vector<SDL_Rect> SwapClips(std::vector<SDL_Rect> clips);

  // Drops cached masks (after the renderer lost its textures).
  void Reset();

 private:
  SDL_Texture* CircleMask(int diameter);
  SDL_Texture* ShineOfSize(int w, int h, SDL_Color c);
  struct Sized {
    TexturePtr texture;
    int w = 0, h = 0;
    uint32_t colour = 0;  // ARGB
    uint64_t lastUsed = 0;
  };
  void ApplyClip();

  SDL_Renderer* renderer_;
  std::map<int, TexturePtr> circles_;
  TexturePtr shine_;
  std::vector<Sized> shines_;  // large highlights at the sizes last drawn
  uint64_t uses_ = 0;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

SDL_Color Rgba(float r, float g, float b, float a);
// The whole pixels a shape at r covers, as the painter draws it.
SDL_Rect Snap(const SDL_FRect& r);

}  // namespace app
