/*
 * Opens a required text face and an optional icon face through SDL_ttf, which must be initialised
 * first. The constructor tries the given text file, then, if allowed, the one fontconfig names,
 * and throws when neither will do; a missing icon face leaves a null handle and a warning.
 */
#include "app/Fonts.h"

#include <cstdio>
#include <system_error>

namespace app {

namespace {

constexpr int kOpenSize = 32;

FontPtr Open(const std::filesystem::path& file) {
  // With ec, a path that cannot be examined counts as no file instead of throwing.
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
  return FontPtr(TTF_OpenFontIndex(file.c_str(), kOpenSize, 0));
}

}  // namespace

std::optional<std::filesystem::path> MatchFont(const std::string& family) {
  const std::string cmd = "fc-match -f '%{file}' '" + family + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buf[512];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  // A missing fc-match writes only to the discarded stderr, so empty output stands for failure.
  if (out.empty()) return std::nullopt;
  return std::filesystem::path(out);
}

Fonts::Fonts(const std::filesystem::path& textFont, const std::filesystem::path& symbolFont, bool askFontconfig) {
  textPath_ = textFont;
  text_ = Open(textPath_);
  if (!text_ && askFontconfig) {
    // fontconfig falls back to some face for any family; only a CJK-capable one will do.
    if (auto m = MatchFont("WenQuanYi Micro Hei:lang=zh-cn")) {
      FontPtr f = Open(*m);
      // The path and face are replaced together, only after this check.
      if (f && TTF_GlyphIsProvided32(f.get(), U'大')) {
        textPath_ = *m;
        text_ = std::move(f);
      }
    }
  }
  if (!text_)
    throw FontError("no Chinese font: " + textFont.string() +
                    " is missing or unreadable; install the Debian package fonts-wqy-microhei");
  symbols_ = Open(symbolFont);
  if (!symbols_) warning_ = "icon font " + symbolFont.string() + " not found (package fonts-symbola)";
}

}  // namespace app
