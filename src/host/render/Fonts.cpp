/*
 * Opens the two faces that text is drawn with, reading them from memory-mapped files where it can.
 * The constructor tries the given text font, then fontconfig's suggestion, and throws if neither
 * works, while a failed symbol font only leaves a warning. Each face keeps reading from its
 * mapping, so the two are stored side by side and the mapping must outlive the face.
 */
#include "host/render/Fonts.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace app {

namespace {

constexpr int kOpenSize = 32;

FontPtr Open(const std::filesystem::path& file, std::unique_ptr<MappedFile>& mapped) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
  auto m = std::make_unique<MappedFile>(file);
  // A file that can't be mapped, such as an empty one, is still offered to SDL_ttf by path, and
  // `mapped` stays null.
  if (!m->data()) return FontPtr(TTF_OpenFontIndex(file.c_str(), kOpenSize, 0));
  FontPtr f(TTF_OpenFontIndexRW(SDL_RWFromConstMem(m->data(), static_cast<int>(m->size())), 1, kOpenSize, 0));
  if (f) mapped = std::move(m);
  return f;
}

}  // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // mmap rejects a length of zero, and the upper bound keeps the size within the int that
  // SDL_RWFromConstMem takes.
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size < (1 << 30)) {
    void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
      data_ = p;
      size_ = static_cast<std::size_t>(st.st_size);
    }
  }
  ::close(fd);
}

void MappedFile::ReleasePages() const {
  if (data_) ::madvise(data_, size_, MADV_DONTNEED);
}

void Fonts::SetSize(TTF_Font* font, int sizePx) const {
  // The sizes start at -1, so the first call for each face goes through; a failed change isn't
  // recorded and is tried again next time.
  int& known = font == text_.get() ? textSize_ : symbolSize_;
  if (font != text_.get() && font != symbols_.get()) return void(TTF_SetFontSize(font, sizePx));
  if (known == sizePx) return;
  if (TTF_SetFontSize(font, sizePx) == 0) known = sizePx;
}

void Fonts::ReleasePages() const {
  if (textFile_) textFile_->ReleasePages();
  if (symbolFile_) symbolFile_->ReleasePages();
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(data_, size_);
}

std::optional<std::filesystem::path> MatchFont(const std::string& family) {
  const std::string cmd = "fc-match -f '%{file}' '" + family + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buf[512];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  pclose(pipe);
  if (out.empty()) return std::nullopt;
  return std::filesystem::path(out);
}

Fonts::Fonts(const std::filesystem::path& textFont, const std::filesystem::path& symbolFont, bool askFontconfig) {
  textPath_ = textFont;
  text_ = Open(textPath_, textFile_);
  if (!text_ && askFontconfig) {
    // fontconfig falls back to some face for any family; only a CJK-capable one will do.
    if (auto m = MatchFont("WenQuanYi Micro Hei:lang=zh-cn")) {
      // Declared before the face, so a rejected face closes before its mapping goes.
      std::unique_ptr<MappedFile> file;
      FontPtr f = Open(*m, file);
      if (f && TTF_GlyphIsProvided32(f.get(), U'大')) {
        textPath_ = *m;
        text_ = std::move(f);
        textFile_ = std::move(file);
      }
    }
  }
  if (!text_)
    throw FontError("no Chinese font: " + textFont.string() +
                    " is missing or unreadable; install the Debian package fonts-wqy-microhei");
  symbols_ = Open(symbolFont, symbolFile_);
  if (!symbols_) warning_ = "icon font " + symbolFont.string() + " not found (package fonts-symbola)";
}

}  // namespace app
