#pragma once
#include <SDL.h>

#include <string>

#include "platform/Clipboard.h"

namespace app {

// The desktop's clipboard, through SDL's video subsystem (started by the window).
class SdlClipboard final : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
  std::string GetText() const override {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
  }
};

}  // namespace app
