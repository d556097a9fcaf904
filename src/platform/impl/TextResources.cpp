/*
 * Finds texts by path, first as a .txt file in the override directory, if one is set, then in the
 * embedded table. Load returns a copy and Require throws where Load finds nothing. Shipped returns
 * a view of the embedded bytes, and nothing when an override may exist.
 */
#include "platform/TextResources.h"

#include <fstream>
#include <sstream>

#include "platform/EmbeddedResources.h"

namespace platform {

namespace {

std::optional<std::string_view> Embedded(std::string_view path) {
  // An entry with a null path ends the table.
  for (const EmbeddedResource* r = EmbeddedResourceTable(); r->path != nullptr; ++r) {
    if (path == r->path) return std::string_view(r->data, r->size);
  }
  return std::nullopt;
}

}  // namespace

TextResources::TextResources(std::filesystem::path overrideDir) : overrideDir_(std::move(overrideDir)) {}

std::optional<std::string> TextResources::Load(std::string_view path) const {
  if (!overrideDir_.empty()) {
    // Binary mode keeps line endings as stored. An empty file still counts and gives an empty
    // text; one that does not open falls through to the embedded text.
    std::ifstream in(overrideDir_ / (std::string(path) + ".txt"), std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    }
  }
  if (auto shipped = Embedded(path)) return std::string(*shipped);
  return std::nullopt;
}

std::optional<std::string_view> TextResources::Shipped(std::string_view path) const {
  if (!overrideDir_.empty()) {
    std::error_code ec;
    // Whatever exists there, readable or not, is for Load to deal with.
    if (std::filesystem::exists(overrideDir_ / (std::string(path) + ".txt"), ec) || ec) return std::nullopt;
  }
  return Embedded(path);
}

std::string TextResources::Require(std::string_view path) const {
  auto text = Load(path);
  if (!text) throw ResourceError("missing resource \"" + std::string(path) + "\"");
  return std::move(*text);
}

void ThrowResourceError(std::string_view path, int line, std::string_view what) {
  throw ResourceError("resource \"" + std::string(path) + "\" line " + std::to_string(line) + ": " + std::string(what));
}

}  // namespace platform
