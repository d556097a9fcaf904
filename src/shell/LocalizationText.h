#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Fills a fixed label from its language key on creation, and again whenever the language
// changes (RefreshAll).
class LocalizationText : public platform::Behaviour {
 public:
  LocalizationText(platform::Node* label, std::string key);
  ~LocalizationText() override;
  void Awake() override;
  // Fills every label again, in the language now chosen.
  static void RefreshAll();

  platform::Node* label = nullptr;
  std::string key;

 private:
  static inline std::vector<LocalizationText*> all_;
};
