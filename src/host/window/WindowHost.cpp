#include "host/window/WindowHost.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "host/audio/SdlAudio.h"
#include "host/launch/Setup.h"
#include "host/render/Fonts.h"
#include "host/render/TreeRenderer.h"
#include "host/window/Host.h"
#include "host/window/SdlClipboard.h"
#include "host/window/WindowSize.h"
#include "platform/SystemClock.h"
#include "platform/TextResources.h"
#include "scene/Game.h"

namespace app {

namespace {

// True when the renderer is OpenGL drawn by the CPU (llvmpipe, softpipe): SDL's own software
// renderer then does the same work with far less effort.
bool SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const std::string_view n(reinterpret_cast<const char*>(name));
  return n.find("llvmpipe") != n.npos || n.find("softpipe") != n.npos || n.find("Software") != n.npos ||
         n.find("swrast") != n.npos;
}

// Without a DRM render node there is no graphics hardware to drive: OpenGL would be Mesa's
// CPU rasteriser, which costs tens of megabytes (LLVM) and a tenth of a second to find out.
bool HasRenderNode() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

struct SdlVideo {
  bool ok = false;
  bool ttf = false;
  SdlVideo() {
    ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (ok) ttf = TTF_Init() == 0;
  }
  ~SdlVideo() {
    if (ttf) TTF_Quit();
    if (ok) SDL_Quit();
  }
};

}  // namespace

int RunWindow(const CommandLine& cl, std::ostream& out, std::ostream& err) {
  const Uint64 start = SDL_GetPerformanceCounter();
  // The start-up threads (scenery, sound) share the main heap instead of each keeping an
  // arena of its own with what it freed.
  mallopt(M_ARENA_MAX, 1);
  const bool timing = std::getenv("TYCOON_TIMING") != nullptr;
  InstallStopSignals();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SdlVideo sdl;
  if (!sdl.ok) {
    err << "tycoon: cannot open a display: " << SDL_GetError() << '\n';
    return 1;
  }
  if (!sdl.ttf) {
    err << "tycoon: cannot start the font renderer: " << TTF_GetError() << '\n';
    return 1;
  }
  const std::unique_ptr<Fonts> fonts = LoadFonts(err);
  if (!fonts) return 1;

  std::shared_ptr<platform::SqlitePreferenceStore> store;
  const std::filesystem::path savePath = cl.save ? *cl.save : DefaultSavePath();
  try {
    store = OpenSave(savePath, out);
  } catch (const std::exception& e) {
    err << "tycoon: cannot open the save " << savePath.string() << ": " << e.what() << '\n';
    return 1;
  }

  const std::string language = SystemLanguage(cl);
  const char* title = language == "English" ? "Eras Tycoon" : "时代大亨";
  // A window larger than the display starts scaled down to fit it.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
  const Size size = FitWindowToDisplay(AtLeastMinimum(cl.size, usable.w, usable.h), usable.w, usable.h);
  WindowPtr window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) {
    err << "tycoon: cannot open a window: " << SDL_GetError() << '\n';
    return 1;
  }
  SDL_SetWindowMinimumSize(window.get(), std::min(kMinimumWindow.width, size.width),
                           std::min(kMinimumWindow.height, size.height));
  RendererPtr renderer;
  if (HasRenderNode() || std::getenv("TYCOON_TRY_GL") != nullptr)
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  else
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (renderer && SoftwareGl(renderer.get())) {
    renderer.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    err << "tycoon: cannot draw into the window: " << SDL_GetError() << '\n';
    return 1;
  }
  if (timing) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    out << "renderer " << info.name << ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : "") << std::endl;
  }

  auto audio = std::make_shared<SdlAudio>();
  // The game plays on without sound; say so once.
  if (!audio->open()) err << "tycoon: sound is off: no audio device (" << audio->error() << ")\n";

  GameOptions o = BaseOptions(cl);
  // The game lays itself out for the pixels it really gets.
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer.get(), &outputWidth, &outputHeight);
  if (outputWidth > 0 && outputHeight > 0) {
    o.screenWidth = outputWidth;
    o.screenHeight = outputHeight;
  }
  o.store = store;
  o.clock = std::make_shared<platform::SystemClock>();
  o.audio = audio;
  o.videoLimits = true;
  NoteDamagedSave(*store, o);
  o.clipboard = std::make_shared<SdlClipboard>();
  int code = 0;
  try {
    // Once more for every save imported while playing: a new game starts on it.
    for (bool again = true; again;) {
      Game game(o);
      Host host(window.get(), renderer.get(), *fonts, game, *store);
      SDL_SetEventFilter(&Host::Filter, &host);
      code = host.Run(timing, out, start);
      SDL_SetEventFilter(nullptr, nullptr);
      again = game.restartRequested();
      o.damagedSaveKeptAs.clear();
      o.restoredFromBackup = false;
    }
    if (const int saved = FinishSave(*store, err); code == 0) code = saved;
  } catch (const platform::ResourceError& e) {
    err << "tycoon: broken game data: " << e.what() << '\n';
    return 1;
  }
  return code;
}

}  // namespace app
