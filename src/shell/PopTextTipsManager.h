#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Toasts: one line on a small panel over the current screen, gone half a second later.
class PopTextTipsManager : public platform::Behaviour {
 public:
  static inline PopTextTipsManager* instance = nullptr;
  static constexpr double kShowSeconds = 0.5;

  ~PopTextTipsManager() override;
  void Awake() override;

  void ShowTips(const std::string& tips);
  void ClosePanel();
  // Moves a shown toast off any shown keep-clear node (just above it, or below when there is
  // no room above), back to its own place otherwise; called again when such a node opens.
  void KeepClear();

  platform::Node* tipsPanel = nullptr;
  platform::Node* tipsText = nullptr;
  // What a toast must never cover, e.g. the card whose button the toast's message leads to.
  std::vector<platform::Node*> keepClear;

 private:
  float shift_ = 0;  // how far KeepClear moved the panel from its own place
};
