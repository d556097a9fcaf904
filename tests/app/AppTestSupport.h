#pragma once
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "host/render/Fonts.h"
#include "host/render/SdlHandles.h"
#include "host/render/TreeRenderer.h"
#include "host/render/Viewport.h"
#include "platform/Node.h"

namespace apptest {

// Fonts for the whole test program; TTF stays initialised until exit.
inline const app::Fonts& SharedFonts() {
  static const bool ttf = TTF_Init() == 0;
  static const app::Fonts fonts = [] {
    EXPECT_TRUE(ttf) << TTF_GetError();
    return app::Fonts();
  }();
  return fonts;
}

// A software renderer on a surface: the same drawing code the window uses, read back pixel by pixel.
struct Canvas {
  app::SurfacePtr surface;
  app::RendererPtr renderer;
  std::unique_ptr<app::TreeRenderer> tree;

  Canvas(int w, int h) : surface(app::MakeSurface(w, h)) {
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    tree = std::make_unique<app::TreeRenderer>(renderer.get(), SharedFonts());
  }

  void Draw(const platform::Node& root, const platform::Node* pressed = nullptr) {
    tree->Draw(root, app::Viewport::Fit(surface->w, surface->h), pressed);
    SDL_RenderPresent(renderer.get());
  }

  SDL_Color At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(p, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

inline bool Near(SDL_Color a, SDL_Color b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(SDL_Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// A reference-size root as the game builds it.
inline std::unique_ptr<platform::Node> Root() {
  auto root = std::make_unique<platform::Node>("root");
  root->size = {1080, 1920};
  return root;
}

// A child centred at a reference-screen point (the root's centre is 540, 960).
inline platform::Node* At(platform::Node* parent, const char* name, float cx, float cy, float w, float h) {
  platform::Node* n = parent->AddChild(name);
  n->position = {cx - 540, cy - 960};
  n->size = {w, h};
  return n;
}

}  // namespace apptest
