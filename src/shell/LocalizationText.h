#pragma once
#include <string>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Fills a fixed label from its language key once, on creation.
class LocalizationText : public platform::Behaviour {
 public:
  LocalizationText(platform::Node* label, std::string key) : label(label), key(std::move(key)) {}
  void Awake() override;

  platform::Node* label = nullptr;
  std::string key;
};
