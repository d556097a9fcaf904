/*
 * Turns a node tree into a PNG without a window, and builds on that to picture a game.
 * RunScreenshot picks the store and clock, starts the game, applies theme, clicks and waiting time
 * in that order, then lists clickable paths, writes the picture, or both. RenderToPng depends on
 * nothing of the game, so other trees can be drawn with it.
 */
#include "cli/Screenshot.h"

#include <SDL_image.h>

#include <ostream>

#include "cli/ClickablePaths.h"
#include "host/launch/Setup.h"
#include "host/render/TreeRenderer.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SystemClock.h"
#include "platform/TextResources.h"
#include "scene/Game.h"
#include "scene/ThemePreview.h"

namespace app {

namespace {

// TTF and PNG support for the length of a command.
struct Libraries {
  // Remembered so that the destructor closes TTF just when it did start.
  bool ttf = TTF_Init() == 0;
  Libraries() { IMG_Init(IMG_INIT_PNG); }
  ~Libraries() {
    IMG_Quit();
    if (ttf) TTF_Quit();
  }
};

}  // namespace

bool RenderToPng(const platform::Node& root, const Fonts& fonts, int width, int height,
                 const std::filesystem::path& file, std::string& error) {
  // Declared ahead of the renderer that draws into it, so it is destroyed after it.
  SurfacePtr surface = MakeSurface(width, height);
  if (!surface) {
    error = std::string("cannot make a picture of that size: ") + SDL_GetError();
    return false;
  }
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return false;
  }
  {
    TreeRenderer tree(renderer.get(), fonts);
    tree.Draw(root, Viewport::Fit(width, height, root.size.x, root.size.y));
    // SDL may hold drawing back in a batch; presenting puts it on the surface before that is
    // saved.
    SDL_RenderPresent(renderer.get());
  }
  // The result is not looked at: if the folder could not be made, saving fails below and gives the
  // message.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

int RunScreenshot(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  // Stands before the fonts so that they are closed while TTF is still running.
  Libraries libs;
  if (!libs.ttf) {
    err << "tycoon: cannot start the font renderer: " << TTF_GetError() << '\n';
    return 1;
  }
  const std::unique_ptr<Fonts> fonts = LoadFonts(err);
  if (!fonts) return 1;
  GameOptions o = BaseOptions(cl);
  std::shared_ptr<platform::SqlitePreferenceStore> save;
  try {
    if (cl.save) save = OpenSave(*cl.save, out);
  } catch (const std::exception& e) {
    err << "tycoon: cannot open the save: " << e.what() << '\n';
    return 1;
  }
  if (save) {
    o.store = save;
    // A real save goes with the wall clock; without one, the fixed date further down starts every
    // picture at the same moment.
    o.clock = std::make_shared<platform::SystemClock>();
    NoteDamagedSave(*save, o);
  } else {
    auto mem = std::make_shared<platform::MemoryPreferenceStore>();
    for (const Preset& p : cl.presets) {
      if (p.isInt)
        mem->SetInt(p.key, std::stoi(p.value));
      else
        mem->SetString(p.key, p.value);
    }
    o.store = mem;
    o.clock = std::make_shared<platform::ManualClock>(kPictureDate);
  }
  std::string error;
  try {
    auto game = std::make_unique<Game>(o);
    if (cl.theme >= 0) PreviewTheme(*game, cl.theme);
    // Gets the owning pointer and the options, so hold no plain reference to the game across this
    // call.
    PressClicks(game, o, cl.clicks, err);
    if (cl.after > 0) game->Advance(cl.after);
    // Listed after the clicks and the wait, so the paths belong to the screen that is pictured.
    if (cl.listClickable)
      for (const std::string& path : ClickablePaths(game->root())) out << path << '\n';
    // Without an output file the listing alone was wanted, and that is a success.
    if (cl.output.empty()) return 0;
    if (!RenderToPng(game->root(), *fonts, cl.size.width, cl.size.height, cl.output, error)) {
      err << "tycoon: " << error << '\n';
      return 1;
    }
  } catch (const platform::ResourceError& e) {
    err << "tycoon: broken game data: " << e.what() << '\n';
    return 1;
  }
  out << "wrote " << cl.output.string() << " (" << cl.size.width << "x" << cl.size.height << ")\n";
  return 0;
}

}  // namespace app
