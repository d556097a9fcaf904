/*
 * Checks the pacing report on hand-made figures, with no game played. Timeline rows are reduced to
 * the best income of each six-hour window and to the income at a given hour. Separately, the
 * figures of three strategies are laid against their goals in a text table, and one set of figures
 * is written to a file and read back. Incomes are base-10 logarithms, so 301 appears in the table
 * as 10^301.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/PacingReport.h"

namespace {

// A timeline, one row a minute, whose income follows `digits(hour)`.
template <class F>
std::vector<app::TimelineRow> Timeline(double hours, F digits) {
  std::vector<app::TimelineRow> rows;
  // Both ends are included: 18 hours give 1081 rows, minutes 0 to 1080.
  for (int minute = 0; minute <= hours * 60; ++minute) {
    app::TimelineRow r;
    r.minute = minute;
    r.incomeLog10 = digits(minute / 60.0);
    rows.push_back(r);
  }
  return rows;
}

TEST(PacingReport, SixHourWindowsHoldTheirBestIncome) {
  const auto rows = Timeline(18, [](double h) { return h <= 12 ? h : 24 - h; });
  const std::vector<double> best = app::WindowBests(rows);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_DOUBLE_EQ(best[0], 6);
  EXPECT_DOUBLE_EQ(best[1], 12);
  // The third window's best is its first row, minute 721: 24 - 721 / 60, about 11.983.
  EXPECT_NEAR(best[2], 12 - 1 / 60.0, 1e-9) << "the row at 12 h closes the second window";
  EXPECT_DOUBLE_EQ(app::IncomeAt(rows, 3), 3);
  EXPECT_DOUBLE_EQ(app::IncomeAt(rows, 100), 6) << "past its end, the last row";
}

TEST(PacingReport, TheTableMarksEachGoalMetOrNot) {
  app::PacingFigures a, g, i;
  a.strategy = "active";
  a.hours = 200;
  a.firstWorth = 3 * 3600;
  a.windows = 32;
  a.windowsShort = 0;
  a.incomeEnd = 301;
  a.incomeAt100 = 160;
  a.exchanges = 40;
  g.strategy = "greedy";
  g.firstExchange = 9 * 3600;  // an hour late
  g.incomeAt100 = 80;
  i.strategy = "idle";
  i.firstExchange = 50 * 3600;
  i.exchanges = 3;
  i.exchangesNotGaining = 1;
  const std::string t = app::PacingTable(a, g, i);
  EXPECT_NE(t.find("| active | first exchange worth taking | 2–4 h | 3.0 h | yes |"), std::string::npos) << t;
  EXPECT_NE(t.find("| 32 of 32 | yes |"), std::string::npos) << t;
  EXPECT_NE(t.find("| ≥ 10^300 | 10^301 | yes |"), std::string::npos) << t;
  EXPECT_NE(t.find("| greedy | first exchange | ≤ 8 h | 9.0 h | **no** |"), std::string::npos) << t;
  // Half of 160 is 80, and an income of exactly 80 meets it: the goal includes its bound.
  EXPECT_NE(t.find("| ≥ 80 (half the active's 160) | 80 | yes |"), std::string::npos) << t;
  // Three exchanges less the one not gaining leave 2 of 3, short of all.
  EXPECT_NE(t.find("| idle | exchanges that leave more angels held | all | 2 of 3 | **no** |"), std::string::npos) << t;
}

TEST(PacingReport, FiguresSurviveTheirFile) {
  app::PacingFigures f;
  f.strategy = "idle";
  f.hours = 100;
  f.firstWorth = 1234.5;
  f.firstExchange = 2345;
  f.exchanges = 7;
  f.exchangesNotGaining = 1;
  f.incomeEnd = 88.25;
  f.incomeAt100 = 88.25;
  f.windows = 15;
  f.windowsShort = 4;
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("tycoon-figures-" + std::to_string(reinterpret_cast<std::uintptr_t>(&f)));
  app::WriteFigures(file, f);
  app::PacingFigures back;
  ASSERT_TRUE(app::ReadFigures(file, back));
  std::filesystem::remove(file);
  // 1234.5 and 88.25 have exact binary forms, so plain equality shows whether the file kept every
  // digit.
  EXPECT_EQ(back.strategy, "idle");
  EXPECT_EQ(back.firstWorth, 1234.5);
  EXPECT_EQ(back.firstExchange, 2345);
  EXPECT_EQ(back.exchanges, 7);
  EXPECT_EQ(back.exchangesNotGaining, 1);
  EXPECT_EQ(back.incomeEnd, 88.25);
  EXPECT_EQ(back.windows, 15);
  EXPECT_EQ(back.windowsShort, 4);
}

}  // namespace
