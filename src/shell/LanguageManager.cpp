/*
 * Parses a "key=value" text file into a map of display texts and hands out one instance of it. The
 * first Instance() call turns the device language into a file path, loads that file and keeps the
 * result until Reset(); the call after that decides again. The constructor does all the parsing,
 * so Find() and GetValue() only look up a finished dictionary.
 */
#include "shell/LanguageManager.h"

#include "platform/Engine.h"

std::shared_ptr<const LanguageManager> LanguageManager::instance_;

const LanguageManager& LanguageManager::Instance() {
  if (!instance_) {
    auto& engine = platform::Engine::Get();
    std::string language = LanguageFor(engine.screen.systemLanguage);
    const std::string path = "Language/" + language;
    if (const auto shipped = engine.resources.Shipped(path))
      instance_ = platform::ParsedOnce<std::shared_ptr<const LanguageManager>>(
          *shipped, [&] { return std::make_shared<const LanguageManager>(std::move(language), path, *shipped); });
    else
      instance_ = std::make_shared<const LanguageManager>(std::move(language), path, engine.resources.Require(path));
  }
  return *instance_;
}

// Instance() returns a plain reference that keeps nothing alive, so callers fetch it again after
// this.
void LanguageManager::Reset() { instance_.reset(); }

std::string LanguageManager::LanguageFor(std::string_view systemLanguage) {
  return systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified" ? "Chinese" : "English";
}

LanguageManager::LanguageManager(std::string language, std::string_view resourcePath, std::string_view text)
    : language_(std::move(language)) {
  int lineNumber = 0;
  // The test on lineNumber lets an empty text through once; it then leaves at the break with an
  // empty dictionary.
  while (!text.empty() || lineNumber == 0) {
    ++lineNumber;
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      // Blank lines (a trailing line feed, say) carry nothing; anything else is damaged data.
      if (!line.empty() && line != "\r") platform::ThrowResourceError(resourcePath, lineNumber, "no \"=\" in line");
      if (text.empty()) break;
      continue;
    }
    std::string_view value = line.substr(eq + 1);
    // The value ends at a second "=": "a=b=c" stores "b" under "a".
    value = value.substr(0, value.find('='));
    // emplace leaves an existing entry alone, so the first of two equal keys wins.
    dic.emplace(std::string(line.substr(0, eq)), std::string(value));
  }
}

const std::string* LanguageManager::Find(std::string_view key) const {
  auto it = dic.find(key);
  return it == dic.end() ? nullptr : &it->second;
}

std::string LanguageManager::GetValue(std::string_view key) const {
  const std::string* v = Find(key);
  return v ? *v : std::string();
}
