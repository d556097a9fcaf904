#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/render/SdlHandles.h"

namespace app {

// The text font could not be found or opened; the message names the package to install.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A font file mapped into memory: the rasteriser reads glyphs from it without a seek and a
// read call for each.
class MappedFile {
 public:
  explicit MappedFile(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  const void* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Lets go of the pages read so far; they are read again from the page cache when needed.
  void ReleasePages() const;

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

// The two faces the renderer draws with: a CJK text face and a symbol face for icon glyphs.
// TTF_Init must have run. One TTF_Font per face; sizes are switched per rasterisation.
class Fonts {
 public:
  static constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr const char* kSymbolFontPath = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";

  // Throws FontError when no CJK face can be opened. A missing symbol face is not fatal:
  // icon glyphs then come from the text face.
  Fonts() : Fonts(kTextFontPath, kSymbolFontPath, true) {}
  // The same from other files; `askFontconfig` allows looking the CJK face up by family.
  Fonts(const std::filesystem::path& textFont, const std::filesystem::path& symbolFont, bool askFontconfig);

  TTF_Font* text() const { return text_.get(); }
  TTF_Font* symbols() const { return symbols_ ? symbols_.get() : text_.get(); }
  const std::filesystem::path& textPath() const { return textPath_; }
  const std::string& warning() const { return warning_; }
  // The font files' pages read so far leave the resident set (see MappedFile).
  void ReleasePages() const;
  // Sets a face's size only when it changes: SDL_ttf forgets every glyph it made at each
  // TTF_SetFontSize, so a label changing every frame would otherwise load and hint its
  // glyphs anew each time.
  void SetSize(TTF_Font* font, int sizePx) const;

 private:
  // Declared before the faces, which read from them until closed.
  std::unique_ptr<MappedFile> textFile_, symbolFile_;
  FontPtr text_;
  FontPtr symbols_;
  std::filesystem::path textPath_;
  std::string warning_;
  mutable int textSize_ = -1, symbolSize_ = -1;
};

// Asks fontconfig (fc-match) for the file of a family; nullopt when it has no answer.
std::optional<std::filesystem::path> MatchFont(const std::string& family);

}  // namespace app
