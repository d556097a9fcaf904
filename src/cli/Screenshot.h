#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

#include "host/launch/CommandLine.h"
#include "host/render/Fonts.h"
#include "platform/Node.h"

namespace app {

// Renders the tree with the software renderer onto a fresh surface of the given size
// (no video driver needed) and writes it as PNG. False with a message in `error` on failure.
bool RenderToPng(const platform::Node& root, const Fonts& fonts, int width, int height,
                 const std::filesystem::path& file, std::string& error);

// `tycoon screenshot`: a headless game, played and clicked as asked, pictured.
int RunScreenshot(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
