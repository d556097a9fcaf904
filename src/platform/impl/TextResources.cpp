#include "platform/TextResources.h"

#include <fstream>
#include <sstream>

#include "platform/EmbeddedResources.h"

namespace platform {

TextResources::TextResources(std::filesystem::path overrideDir) : overrideDir_(std::move(overrideDir)) {}

std::optional<std::string> TextResources::Load(std::string_view path) const {
  if (!overrideDir_.empty()) {
    std::ifstream in(overrideDir_ / (std::string(path) + ".txt"), std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
  }
  for (const EmbeddedResource* r = EmbeddedResourceTable(); r->path != nullptr; ++r) {
    if (path == r->path) return std::string(r->data, r->size);
  }
  return std::nullopt;
}

std::string TextResources::Require(std::string_view path) const {
  auto text = Load(path);
  if (!text) throw ResourceError("missing resource \"" + std::string(path) + "\"");
  return std::move(*text);
}

void ThrowResourceError(std::string_view path, int line, std::string_view what) {
  throw ResourceError("resource \"" + std::string(path) + "\" line " + std::to_string(line) + ": " +
                      std::string(what));
}

}  // namespace platform
