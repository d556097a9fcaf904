#pragma once
#include <array>
#include <stack>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"
#include "shell/UIType.h"

// The screen stack: one screen panel shown at a time, with the way back remembered.
class UIManager : public platform::Behaviour {
 public:
  static inline UIManager* instance = nullptr;

  ~UIManager() override;
  void Awake() override;

  // Opens a screen, remembering the way back. A screen whose feature is not in the scene, or
  // whose panel is still empty, is refused with a toast.
  void SwitchUI(int newUI);
  bool ScreenReady(int screen) const;
  // The back button (Esc, the phone's back key): closes the dia offer, else the current screen,
  // else the popup over the main screen. False when there is nothing to close.
  bool Back();
  bool CloseMainPopup();
  void ReturnFormerUI();
  bool MainPanelChildClose() const;
  void ShowGetDiaPanel();
  void ShowMenu();
  // Hides the dia panel (its close control).
  void CloseGetDiaPanel();

  UIType nowUIType = UIType::main;
  std::array<platform::Node*, kUITypeCount> UIPanel{};
  std::stack<UIType, std::vector<UIType>> UIStack;
  std::vector<platform::Node*> mainPanelChildPanel;
  platform::Node* GetDiaPanel = nullptr;
  platform::Node* GetDiaPanelLableCn = nullptr;
  platform::Node* GetDiaPanelLableEn = nullptr;
  platform::Node* menuFeedBackBtn = nullptr;

 private:
  void Refresh(UIType screen);
};
