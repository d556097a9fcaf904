#include "shell/LocalizationText.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "shell/LanguageManager.h"

void LocalizationText::Awake() {
  const std::string* text = LanguageManager::Instance().Find(key);
  platform::SetText(label, text ? std::string_view(*text) : std::string_view());
}

LocalizationText::LocalizationText(platform::Node* target, std::string languageKey)
    : label(target), key(std::move(languageKey)) {
  all_.push_back(this);
}

LocalizationText::~LocalizationText() {
  // Managers go in reverse order of creation: searched from the back, each is found at once.
  const auto it = std::find(all_.rbegin(), all_.rend(), this);
  if (it != all_.rend()) all_.erase(std::next(it).base());
}

void LocalizationText::RefreshAll() {
  for (LocalizationText* text : all_) text->Awake();
}
