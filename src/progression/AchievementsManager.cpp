/*
 * Draws two milestone views from saved progress: an eleven-row summary of the current map and a
 * grid of one track's milestones. Tracks share one numbering: 0 to 9 and 10 to 19 are the
 * businesses of the two maps, 20 and 21 their map-wide tracks. Levels and rewards come from
 * BusinessManager as parallel lists, reached counts from SaveData. The summary hands each row to
 * FillRow, while the detail view grows its grid on demand and only ever switches rows and cells
 * on, so CloseAchievementDetail has to run before a shorter track is shown.
 */
#include "progression/AchievementsManager.h"

#include <string>

#include "economy/BusinessCatalogue.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "shell/LanguageManager.h"

namespace {

// Child positions inside a grid cell, which must match the order in the scene. kCellParts is their
// count, and a cell with fewer children is not filled in.
enum Cell { kFrame = 0, kLevel, kReward, kKind, kTrackImage, kReached, kNotReached, kCellParts };

constexpr platform::Color Opaque(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

// Without a BusinessManager, or for a track outside the table, the shared empty list comes back,
// so callers can keep the reference and their loops simply do nothing.
const std::vector<int32_t>& Levels(int track) {
  static const std::vector<int32_t> none;
  const BusinessManager* bm = BusinessManager::instance;
  if (!bm || track < 0 || static_cast<std::size_t>(track) >= bm->achievementLevel.size()) return none;
  return bm->achievementLevel[static_cast<std::size_t>(track)];
}

// Runs parallel to Levels: callers check an index against the levels alone and then use it here,
// so both lists of a track need the same length. The sign carries the kind of reward, positive for
// profit and negative for speed.
const std::vector<int32_t>& Rewards(int track) {
  static const std::vector<int32_t> none;
  const BusinessManager* bm = BusinessManager::instance;
  if (!bm || track < 0 || static_cast<std::size_t>(track) >= bm->achievementLevelMultiple.size()) return none;
  return bm->achievementLevelMultiple[static_cast<std::size_t>(track)];
}

void ScrollToTop(platform::Node* view) {
  if (!view || !view->scrollView()) return;
  view->scrollView()->verticalPosition = 1;
  platform::ApplyScroll(*view);
}

void SetSlider(platform::Node* n, float v) {
  if (n && n->slider()) n->slider()->SetValue(v);
}

void Paint(platform::Node* n, const SpriteLook& look) {
  if (!n || !n->image()) return;
  n->image()->sprite = look.sprite;
  n->image()->color = look.color;
}

void Tint(platform::Node* n, platform::Color c) {
  if (n && n->image()) n->image()->color = c;
}

void MoveX(platform::Node* n, float x) {
  if (n) n->position.x = x;
}

bool English() { return LanguageManager::Instance().language() == "English"; }

// The minus sign is not counted, so -45 has 2 digits. Widening to 64 bits first keeps the negation
// of the smallest int from overflowing.
int Digits(int v) { return static_cast<int>(std::to_string(v < 0 ? -static_cast<int64_t>(v) : v).size()); }

}  // namespace

AchievementsManager::~AchievementsManager() {
  // Another manager may have taken over the pointer in its own Awake, and that one must stay
  // registered.
  if (instance == this) instance = nullptr;
}

void AchievementsManager::Awake() {
  instance = this;
  // These are lookup keys, not finished text: FillRow translates them at each showing, so Awake
  // has to come before the first panel.
  for (std::size_t k = 0; k < businessNameStr.size(); ++k) businessNameStr[k] = business::kTrackNames[k];
}

void AchievementsManager::FillRow(int row, int track, int levelShown, int passed) {
  const auto r = static_cast<std::size_t>(row);
  const LanguageManager& lang = LanguageManager::Instance();
  platform::SetText(businessName[r], lang.GetValue(businessNameStr[static_cast<std::size_t>(track)]));
  Paint(businessImageBig[r], businessSprite[static_cast<std::size_t>(track)]);
  Paint(businessImageSmall[r], businessSprite[static_cast<std::size_t>(track)]);
  platform::SetText(businessLevelNow[r], lang.GetValue("等级") + ": " + std::to_string(levelShown));
  const int digits = Digits(levelShown);
  // Level 120 has three digits and takes arrowPositions[1]. Lengths outside 2 to 5 have no slot
  // and leave the arrow where it is.
  if (digits >= 2 && digits <= 5) MoveX(arrowAndNum[r], arrowPositions[static_cast<std::size_t>(digits - 2)]);
  const auto& levels = Levels(track);
  const auto& rewards = Rewards(track);
  // The number of milestones passed is also the index of the next one: with levels 25, 50, 100 and
  // one passed, the row shows 50. A count at or past the end has no next milestone, so neither
  // list is indexed.
  if (passed < 0 || static_cast<std::size_t>(passed) >= levels.size()) return;
  platform::SetText(nextLevelLayer[r], std::to_string(levels[static_cast<std::size_t>(passed)]));
  const int v = rewards[static_cast<std::size_t>(passed)];
  // A stored -2 reads as speed x2, a stored 3 as profit x3.
  if (v < 1) {
    platform::SetText(type[r], lang.GetValue("速度"));
    platform::SetText(multiple[r], "x" + std::to_string(-static_cast<int64_t>(v)));
  } else {
    platform::SetText(type[r], lang.GetValue("利润"));
    platform::SetText(multiple[r], "x" + std::to_string(v));
  }
}

void AchievementsManager::ShowAchievementsPanel() {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  const int base = 10 * t;
  ScrollToTop(AchievementScroll);
  if (English())
    for (platform::Node* label : multiple) MoveX(label, rewardEnglishX);
  int total = 0;
  int done = 0;
  for (int i = 0; i < 10; ++i) {
    const int k = base + i;
    const int passed = SaveData::GetBusinessLevelLayer(k);
    FillRow(i, k, SaveData::GetBusinessLevel(k), passed);
    total += static_cast<int>(Levels(k).size());
    done += passed;
  }
  // The map-wide track has no level of its own, so its row shows the last milestone passed, or 0
  // before the first. With 25, 50, 100 and two passed, it shows 50 now and 100 next.
  const int k = 20 + t;
  const int passed = SaveData::GetBusinessLevelLayer(k);
  const auto& levels = Levels(k);
  const int lastPassed = passed > 0 && static_cast<std::size_t>(passed) <= levels.size()
                             ? levels[static_cast<std::size_t>(passed - 1)]
                             : 0;
  FillRow(10, k, lastPassed, passed);
  total += static_cast<int>(levels.size());
  done += passed;
  // The total is 0 when no milestone table is available, and the division is skipped then.
  SetSlider(AchievementsProgress, total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
  platform::SetText(AchievementsProgressText, std::to_string(done) + "/" + std::to_string(total));
}

void AchievementsManager::ShowAchievementDetail(int business) {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  if (business != kThemeRow && (business < 0 || business > 9)) return;
  // Position 3 on the second map becomes track 13. kThemeRow stands for the map-wide track of
  // either map, so the current map decides between 20 and 21.
  const int k = business == kThemeRow ? 20 + t : business + 10 * t;
  ScrollToTop(AchievementDetailScroll);
  const auto& levels = Levels(k);
  const auto& rewards = Rewards(k);
  const int n = static_cast<int>(levels.size());
  // Rounds up, so 9 milestones take (9 + 3) / 4 = 3 rows.
  const int rows = (n + kCellsPerRow - 1) / kCellsPerRow;
  while (static_cast<int>(DetailGroup.size()) < rows && addDetailRow) {
    const std::size_t before = DetailGroup.size();
    addDetailRow();
    // A callback that adds no row would otherwise keep this loop running forever.
    if (DetailGroup.size() == before) break;
  }
  // The pitch includes the gap, which the last row does not need: 3 rows give 3 · 360 - 15 = 1065.
  // The row centres then fall at -360, 0 and 360 around the middle of the content.
  const float height = kGridRowHeight * static_cast<float>(rows) - kGridGap;
  if (AchievementDetailScroll && AchievementDetailScroll->scrollView()) {
    AchievementDetailScroll->scrollView()->contentHeight = height;
    platform::ApplyScroll(*AchievementDetailScroll);
  }
  // Rows stand at the grid's pitch from the top of the content, whatever its height.
  for (int g = 0; g < rows && g < static_cast<int>(DetailGroup.size()); ++g)
    if (platform::Node* row = DetailGroup[static_cast<std::size_t>(g)])
      row->position.y = -height / 2 + kGridRowHeight * static_cast<float>(g) + (kGridRowHeight - kGridGap) / 2;
  int reached = SaveData::GetBusinessLevelLayer(k);
  // The flag outlives a reset, which puts the layer back to 0: it adds the last cell only
  // while the track stands at its last layer.
  if (SaveData::GetBusinessLevelLayerMax(k) == 1 && reached == n - 1) reached += 1;
  const LanguageManager& lang = LanguageManager::Instance();
  platform::SetText(businessTitle, lang.GetValue("业务成就"));
  SetSlider(AchievementDetailProgress, n > 0 ? static_cast<float>(reached) / static_cast<float>(n) : 0);
  platform::SetText(AchievementDetailProgressText, std::to_string(reached) + "/" + std::to_string(n));
  const bool english = English();
  for (int j = 0; j < n; ++j) {
    const auto g = static_cast<std::size_t>(j / kCellsPerRow);
    // The grid can be shorter than the track if it could not grow, and the remaining milestones
    // are then left out.
    if (g >= DetailGroup.size() || !DetailGroup[g]) break;
    platform::Node* row = DetailGroup[g];
    row->SetActive(true);
    const auto c = static_cast<std::size_t>(j % kCellsPerRow);
    if (c >= row->childCount()) continue;
    platform::Node* cell = row->child(c);
    cell->SetActive(true);
    if (cell->childCount() < kCellParts) continue;
    const bool hit = j < reached;
    platform::Node* frame = cell->child(kFrame);
    Tint(frame, hit ? Opaque(255, 235, 95) : Opaque(240, 248, 252));
    if (frame->childCount() > 0) Tint(frame->child(0), hit ? Opaque(230, 161, 71) : Opaque(128, 128, 128));
    platform::SetActive(cell->child(kReached), hit);
    platform::SetActive(cell->child(kNotReached), !hit);
    platform::SetText(cell->child(kLevel), std::to_string(levels[static_cast<std::size_t>(j)]));
    if (english) MoveX(cell->child(kReward), detailRewardEnglishX);
    const int v = rewards[static_cast<std::size_t>(j)];
    if (v <= 0) {
      platform::SetText(cell->child(kKind), lang.GetValue("速度"));
      platform::SetText(cell->child(kReward), "×" + std::to_string(-static_cast<int64_t>(v)));
    } else {
      platform::SetText(cell->child(kKind), lang.GetValue("利润"));
      platform::SetText(cell->child(kReward), "×" + std::to_string(v));
    }
    Paint(cell->child(kTrackImage), businessSprite[static_cast<std::size_t>(k)]);
  }
}

void AchievementsManager::CloseAchievementDetail() {
  for (platform::Node* row : DetailGroup) {
    if (!row) continue;
    // Cells are hidden one by one, not just with their row. After a track of 12 milestones, one of
    // 9 would otherwise show three leftover cells in its third row.
    for (std::size_t c = 0; c < row->childCount() && c < kCellsPerRow; ++c) row->child(c)->SetActive(false);
    row->SetActive(false);
  }
}
