#pragma once
#include <string>

namespace platform {

// The system clipboard as the game sees it: text in, text out.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  // "" when the clipboard holds no text.
  virtual std::string GetText() const = 0;
};

// A clipboard of this process alone (tests, screenshots, a host without one).
class MemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace platform
