#pragma once
#include <string>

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

  platform::Node* tipsPanel = nullptr;
  platform::Node* tipsText = nullptr;
};
