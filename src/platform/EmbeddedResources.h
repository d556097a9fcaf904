#pragma once
#include <cstddef>

namespace platform {

struct EmbeddedResource {
  const char* path;  // "Scripts/Data/0", without extension
  const char* data;
  std::size_t size;
};

// Table generated at build time from resources/, ended by an entry with a null path.
const EmbeddedResource* EmbeddedResourceTable();

}  // namespace platform
