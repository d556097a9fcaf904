#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The dictionary of display texts, keyed by the Chinese source text. Loaded on first use
// from "Language/Chinese" or "Language/English" by the device language. A shipped file is
// parsed once a process and its dictionary shared by every game after.
class LanguageManager {
 public:
  static const LanguageManager& Instance();
  // Forgets the instance, so the next run decides its language afresh.
  static void Reset();
  // "Chinese" for plain or simplified Chinese, "English" for everything else.
  static std::string LanguageFor(std::string_view systemLanguage);

  // Parses a language file; a non-empty line without "=" stops with a ResourceError.
  LanguageManager(std::string language, std::string_view resourcePath, std::string_view text);

  const std::string& language() const { return language_; }
  // The text of key, or nullptr when the file lacks it.
  const std::string* Find(std::string_view key) const;
  // The text of key; empty when the file lacks it (a label showing no text).
  std::string GetValue(std::string_view key) const;

  std::map<std::string, std::string, std::less<>> dic;

 private:
  std::string language_;
  static std::shared_ptr<const LanguageManager> instance_;
};
