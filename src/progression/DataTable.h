#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Reading the "="-separated rows of the shipped progression tables: rows at line feeds only
// (a carriage return stays in its row), integers with surrounding white space accepted.
namespace datatable {

std::string_view Trim(std::string_view s);
// Every row, also an empty one after a last line feed.
std::vector<std::string_view> Rows(std::string_view text);
std::vector<std::string_view> Fields(std::string_view row);
bool ParseInt32(std::string_view text, int32_t& out);
// A non-negative decimal amount, trimmed.
bool IsAmount(std::string_view text);

}  // namespace datatable
