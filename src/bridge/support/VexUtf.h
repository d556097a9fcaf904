#pragma once
#include <string>
#include <string_view>

namespace bridge {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Invalid input bytes become U+FFFD; Java strings are UTF-16, and their "modified UTF-8"
// differs from UTF-8 for characters outside the basic plane, so the bridge converts itself.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace bridge
