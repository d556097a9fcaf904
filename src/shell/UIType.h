#pragma once

// The screens; the names also serve as rewarded-video request tags. 4, 6, 12 and 22 are reserved.
enum class UIType : int {
  main = 0,
  task = 1,
  openBox = 2,
  exchange = 3,
  turntable = 5,
  gift = 7,
  takeGift = 8,
  career = 9,
  theme = 10,
  rate = 11,
  achievement = 13,
  achievementDetail = 14,
  offline = 15,
  UFO = 16,
  flyAngel = 17,
  angelConfirm = 18,
  angel = 19,
  boost = 20,
  timeTools = 21,
  moneybox = 23,
  rocket = 24,
  doubleProfit = 25,
  manager = 26,
  upgrade = 27,
  settings = 28,
};

inline constexpr int kUITypeCount = 29;
