#pragma once
#include <map>
#include <string>

// A manager table in the shipped layout (codes 0, 1, 2 per city business, rows 10–19 in
// angels; codes 0 and 1 per old-town business), every price `base` unless overridden.
inline std::string ManagerTable(const std::map<int, std::string>& prices = {}, const std::string& base = "1000") {
  std::string text;
  for (int row = 0; row < 50; ++row) {
    int f, b, currency = 0;
    if (row < 30) {
      f = row / 10;
      b = row % 10;
      currency = f == 1 ? 1 : 0;
    } else {
      f = (row - 30) / 10;
      b = 10 + row % 10;
    }
    const auto it = prices.find(row);
    if (row > 0) text += '\n';
    text += std::to_string(f) + "=" + std::to_string(b) + "=" + std::to_string(currency) + "=" +
            (it == prices.end() ? base : it->second);
  }
  return text;
}
