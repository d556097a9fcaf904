#include "shell/LocalizationText.h"

#include <algorithm>

#include "shell/LanguageManager.h"

void LocalizationText::Awake() { platform::SetText(label, LanguageManager::Instance().GetValue(key)); }

LocalizationText::LocalizationText(platform::Node* target, std::string languageKey)
    : label(target), key(std::move(languageKey)) {
  all_.push_back(this);
}

LocalizationText::~LocalizationText() { std::erase(all_, this); }

void LocalizationText::RefreshAll() {
  for (LocalizationText* text : all_) text->Awake();
}
