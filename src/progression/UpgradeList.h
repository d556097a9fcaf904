#pragma once
// One list of one map (cash or angels) as the tabs, purchases and scans walk it.
#include "progression/UpgradeManager.h"

struct UpgradeManager::List {
  bool angel;
  int theme;
  std::vector<std::string>& names;
  std::vector<int32_t>& types;
  std::vector<int32_t>& amounts;
  std::vector<int32_t>& businesses;
  std::vector<std::string>& nums;
  std::vector<std::string>& base;
  std::vector<platform::BigInteger>& prices;
  std::array<bool, kRowSlots>& bought;
  int& layer;
  int& storedMarker;
  int& tempMarker;

  int rows() const { return static_cast<int>(names.size()); }
};
