#include "shell/PopTextTipsManager.h"

#include "platform/Engine.h"

PopTextTipsManager::~PopTextTipsManager() {
  if (instance == this) instance = nullptr;
}

void PopTextTipsManager::Awake() { instance = this; }

void PopTextTipsManager::ShowTips(const std::string& tips) {
  platform::SetText(tipsText, tips);
  platform::SetActive(tipsPanel, true);
  // Earlier closes stay scheduled: a second toast is cut short by the first one's close.
  platform::Engine::Get().scheduler.Invoke([this] { ClosePanel(); }, kShowSeconds, "PopTextTipsManager.ClosePanel");
}

void PopTextTipsManager::ClosePanel() { platform::SetActive(tipsPanel, false); }
