/*
 * Checks how text requests become textures and how long those are kept. Some tests draw a node
 * tree through a Canvas and its own cache, others call Get directly; EndFrame marks the end of a
 * frame, after which the entry and pixel limits are checked. The rasterisation counter tells a
 * reused picture from one made again. TTF must be initialised before fonts are opened, which is
 * why a Canvas or the shared fonts come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "AppTestSupport.h"
#include "host/render/TextCache.h"

using apptest::At;
using apptest::Canvas;

namespace {

TEST(TextCache, AnUnchangedLabelIsNotRasterisedAgain) {
  auto root = apptest::Root();
  platform::Node* label = At(root.get(), "money", 540, 300, 800, 120);
  label->AddLabel("1.234m", 80, {1, 1, 1, 1});
  Canvas c(540, 960);
  c.Draw(*root);
  // Later counts are measured against this one, so the test does not depend on how many pictures
  // the first frame needs.
  const std::size_t once = c.tree->text().rasterisations();
  EXPECT_GE(once, 1u);
  for (int i = 0; i < 5; ++i) c.Draw(*root);
  EXPECT_EQ(c.tree->text().rasterisations(), once);
  label->label()->color = {1, 0, 0, 1};  // colour is a tint: still the same texture
  c.Draw(*root);
  EXPECT_EQ(c.tree->text().rasterisations(), once);
  label->label()->text = "1.235m";
  c.Draw(*root);
  EXPECT_EQ(c.tree->text().rasterisations(), once + 1);
}

// The font files are read through a memory map whose pages the window lets go of after the
// first frame: text drawn afterwards, in either face, is drawn the same as before.
TEST(TextCache, TextAfterTheFontPagesWereReleasedIsTheSame) {
  Canvas c(100, 100);  // TTF is initialised
  const app::Fonts fonts;
  // Each call uses a fresh cache, so the text is rasterised from the font again; a shared cache
  // could answer with a picture made before the pages were released. The size is copied out
  // because the cache ends with the call.
  auto read = [&](const app::TextRequest& r) {
    app::TextCache cache(c.renderer.get(), fonts);
    const app::TextImage* t = cache.Get(r);
    EXPECT_NE(t, nullptr);
    return t ? std::pair{t->w, t->h} : std::pair{0, 0};
  };
  const app::TextRequest text{"时代大亨 Eras 123", app::Face::Text, 30, true, 400, 60};
  const app::TextRequest symbol{"🏅", app::Face::Symbols, 40, false, 60, 60};
  const auto textSize = read(text), symbolSize = read(symbol);
  EXPECT_GT(textSize.first, 0);
  fonts.ReleasePages();
  EXPECT_EQ(read(text), textSize);
  EXPECT_EQ(read(symbol), symbolSize);
  // These characters were not drawn before the release, so their glyphs are first needed after it.
  EXPECT_GT(read({"新的文字 456", app::Face::Text, 30, false, 400, 60}).first, 0);
}

TEST(TextCache, SameRequestGivesTheSameTexture) {
  Canvas c(100, 100);
  app::TextCache& cache = c.tree->text();
  const app::TextRequest r{"时代大亨", app::Face::Text, 30, true, 400, 60};
  const app::TextImage* a = cache.Get(r);
  ASSERT_NE(a, nullptr);
  SDL_Texture* texture = a->texture;
  std::string other = "时代大亨";  // equal text from another buffer
  app::TextRequest r2 = r;
  r2.text = other;
  EXPECT_EQ(cache.Get(r2)->texture, texture);
  r2.bold = false;
  EXPECT_NE(cache.Get(r2)->texture, texture);
  EXPECT_EQ(cache.Get({"", app::Face::Text, 30}), nullptr);
}

TEST(TextCache, LongTextShrinksOrWrapsToItsBox) {
  Canvas c(100, 100);
  app::TextCache& cache = c.tree->text();
  const std::string longText = "A business that earns a great deal of money every cycle";
  struct Case {
    int boxW, boxH;
  } cases[] = {{240, 40}, {300, 200}, {400, 30}};
  // The height may reach 40 even in a lower box: the 400x30 case accepts a picture 10 pixels
  // taller than its box, while 300x200 leaves room to wrap.
  for (const Case& k : cases) {
    const app::TextImage* t = cache.Get({longText, app::Face::Text, 30, false, k.boxW, k.boxH});
    ASSERT_NE(t, nullptr);
    EXPECT_LE(t->w, k.boxW) << k.boxW << "x" << k.boxH;
    EXPECT_LE(t->h, std::max(k.boxH, 40)) << k.boxW << "x" << k.boxH;
  }
  const app::TextImage* free = cache.Get({longText, app::Face::Text, 30, false, 0, 0});
  EXPECT_GT(free->w, 300) << "an unbounded request keeps its size";
}

TEST(TextCache, EvictsOldEntriesPastItsCapacity) {
  Canvas c(100, 100);
  app::TextCache cache(c.renderer.get(), apptest::SharedFonts(), 16);
  // Ten frames of eight new labels make 80 requests, "0" to "79", against a capacity of 16. The
  // check allows 24: the capacity plus one frame's labels.
  for (int frame = 0; frame < 10; ++frame) {
    for (int i = 0; i < 8; ++i) cache.Get({std::to_string(frame * 8 + i), app::Face::Text, 20});
    cache.EndFrame();
  }
  EXPECT_LE(cache.size(), 16u + 8u);
  // What this frame uses survives eviction.
  const app::TextImage* kept = cache.Get({"79", app::Face::Text, 20});
  // Counted after "79" was requested, so it does not matter whether that request had to rasterise.
  // An unchanged count after EndFrame shows that the entry was kept.
  const std::size_t before = cache.rasterisations();
  cache.EndFrame();
  cache.Get({"79", app::Face::Text, 20});
  EXPECT_EQ(cache.rasterisations(), before);
  EXPECT_NE(kept, nullptr);
}

// A counter whose text changes every frame: its old pictures go before they add up.
TEST(TextCache, KeepsNoMorePixelsThanItsCapacity) {
  Canvas c(100, 100);
  // Room for twenty pictures of 200x60, 240000 pixels. The limit of 512 entries cannot be reached
  // in 200 frames, so the pixel limit is the one at work.
  const std::size_t capacity = 200 * 60 * 20;
  app::TextCache cache(c.renderer.get(), apptest::SharedFonts(), 512, capacity);
  std::size_t most = 0;
  for (int frame = 0; frame < 200; ++frame) {
    // The numbers run from 1000000 to 2575881, so each text is new yet has the same length.
    const app::TextImage* t = cache.Get({std::to_string(1000000 + frame * 7919) + "aa", app::Face::Text, 48});
    ASSERT_NE(t, nullptr);
    cache.EndFrame();
    most = std::max(most, cache.pixels());
  }
  EXPECT_LE(most, capacity + 200 * 60);
  EXPECT_LT(cache.size(), 60u);
}

}  // namespace

namespace {

TEST(Fonts, AMissingChineseFontNamesThePackageAndAMissingIconFontOnlyWarns) {
  apptest::SharedFonts();  // TTF is initialised
  try {
    app::Fonts f("/nonexistent/wqy.ttc", app::Fonts::kSymbolFontPath, false);
    FAIL() << "a missing text font must stop start-up";
  } catch (const app::FontError& e) {
    EXPECT_NE(std::string(e.what()).find("fonts-wqy-microhei"), std::string::npos) << e.what();
  }
  // Unlike the text font, a missing symbol font does not throw: the object is usable and carries a
  // warning.
  const app::Fonts noIcons(app::Fonts::kTextFontPath, "/nonexistent/symbola.ttf", false);
  EXPECT_NE(noIcons.warning().find("fonts-symbola"), std::string::npos);
  EXPECT_EQ(noIcons.symbols(), noIcons.text()) << "icons fall back to the text face";
}

}  // namespace

namespace {

TEST(TextCache, SymbolsTheTextFaceLacksComeFromTheSymbolFace) {
  Canvas c(100, 100);
  app::TextCache& cache = c.tree->text();
  const app::TextImage* plain = cache.Get({"钻石 10", app::Face::Text, 40});
  const app::TextImage* mixed = cache.Get({"💎 10", app::Face::Text, 40});
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(mixed, nullptr);
  EXPECT_GT(mixed->w, 40);
  // Read the picture back: the diamond must have ink, not the empty box of a missing glyph.
  app::SurfacePtr s = app::MakeSurface(mixed->w, mixed->h);
  // The software renderer draws straight into the surface, whose pixels can then be read. A
  // texture belongs to the renderer that made it, so the diamond needs a cache of its own on this
  // renderer.
  app::RendererPtr r(SDL_CreateSoftwareRenderer(s.get()));
  app::TextCache own(r.get(), apptest::SharedFonts());
  const app::TextImage* t = own.Get({"💎", app::Face::Text, 40});
  ASSERT_NE(t, nullptr);
  SDL_RenderCopy(r.get(), t->texture, nullptr, nullptr);
  // SDL may queue drawing commands; presenting carries them out before the pixels are read.
  SDL_RenderPresent(r.get());
  int ink = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < std::min(s->w, t->w); ++x) {
      const uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
      ink += (p & 0xff) > 128;
    }
  // The text face alone draws an empty box of about 150 such pixels here; the diamond has twice that.
  EXPECT_GT(ink, 250) << "the symbol face drew the diamond, " << ink << " pixels of ink";
  const app::TextImage* fitted = cache.Get({"💎💎💎 1234567", app::Face::Text, 40, false, 120, 50});
  ASSERT_NE(fitted, nullptr);
  EXPECT_LE(fitted->w, 120) << "mixed text shrinks to its box too";
}

}  // namespace
