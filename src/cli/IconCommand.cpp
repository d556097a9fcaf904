/*
 * Builds the icon as a small tree of panels and one glyph, then hands it to RenderToPng, the same
 * way a screenshot is written. The arguments are checked in full first and a bad one gives status
 * 2, before any library is started; failures after that give 1.
 */
#include "cli/IconCommand.h"

#include <SDL_image.h>

#include <charconv>
#include <ostream>

#include "cli/Screenshot.h"
#include "host/launch/Setup.h"
#include "platform/Node.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"

namespace app {

namespace {

// The icon in reference units: the city's blue, a gold coin, the cash bag of the top bar.
std::unique_ptr<platform::Node> IconTree() {
  using namespace scene;
  auto root = std::make_unique<platform::Node>("icon");
  root->size = {512, 512};
  Panel(root.get(), "tile", {0, 0}, {512, 512}, "round:0", theme::Accent(0));
  // The rim's radius is 5 units more than the coin's and its centre is 8 off, so it shows 13 units
  // past the coin on one side and lies 3 units inside it on the other.
  Panel(root.get(), "rim", {0, 8}, {440, 440}, "circle", Rgb(0xc98a00));
  Panel(root.get(), "coin", {0, 0}, {430, 430}, "circle", theme::Gold());
  Panel(root.get(), "face", {0, 0}, {350, 350}, "circle", Rgb(0xffe08a));
  Glyph(root.get(), "bag", {0, 6}, 250, "💰", Rgb(0x8a5a00));
  return root;
}

}  // namespace

int RunIcon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  int size = 256;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--size" && i + 1 < args.size()) {
      const std::string& v = args[++i];
      // The end pointer must reach the end of the text, or "256px" would pass as 256.
      const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
      if (ec != std::errc() || ptr != v.data() + v.size() || size < 8 || size > 4096) {
        err << "tycoon: --size wants a number of pixels from 8 to 4096\n";
        return 2;
      }
    } else if (file.empty() && !args[i].starts_with("--")) {
      file = args[i];
    } else {
      err << "tycoon: unknown argument \"" << args[i] << "\"\nusage: tycoon icon OUT.png [--size N]\n";
      return 2;
    }
  }
  if (file.empty()) {
    err << "usage: tycoon icon OUT.png [--size N]\n";
    return 2;
  }
  if (TTF_Init() != 0) {
    err << "tycoon: cannot start the font renderer: " << TTF_GetError() << '\n';
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  int code = 0;
  {
    // The fonts live in this inner block so that they are released before TTF_Quit; that is why
    // failures set `code` instead of returning.
    const std::unique_ptr<Fonts> fonts = LoadFonts(err);
    std::string error;
    if (!fonts) {
      code = 1;
    } else if (!RenderToPng(*IconTree(), *fonts, size, size, file, error)) {
      err << "tycoon: " << error << '\n';
      code = 1;
    } else {
      out << "wrote " << file << " (" << size << "x" << size << ")\n";
    }
  }
  IMG_Quit();
  TTF_Quit();
  return code;
}

}  // namespace app
