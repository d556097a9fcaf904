#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace bridge {

// Shortest text that reads back as the same float ("0", "12.5", "-3").
std::string FormatFloat(float value);
// Replaces "{0}", "{1}", … by the given texts.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace bridge
