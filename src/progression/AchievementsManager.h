#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "economy/BusinessManager.h"
#include "platform/Behaviour.h"
#include "platform/Node.h"

// The milestone views: a summary of the current map's ten businesses and its map-wide track,
// and the grid of every milestone of one track with those reached highlighted. Reads only.
class AchievementsManager : public platform::Behaviour {
 public:
  static inline AchievementsManager* instance = nullptr;
  static constexpr int kRows = 11;
  static constexpr int kCellsPerRow = 4;
  static constexpr float kGridRowHeight = 360;
  static constexpr float kGridGap = 15;
  // The summary row of the map-wide track passes this instead of a business position.
  static constexpr int kThemeRow = 20;

  ~AchievementsManager() override;
  void Awake() override;

  void ShowAchievementsPanel();
  void ShowAchievementDetail(int business);
  void CloseAchievementDetail();

  std::array<std::string, BusinessManager::kTrackCount> businessNameStr{};

  template <class T>
  using PerRow = std::array<T, kRows>;
  PerRow<platform::Node*> businessName{};
  PerRow<platform::Node*> businessImageBig{};
  PerRow<platform::Node*> businessImageSmall{};
  PerRow<platform::Node*> businessLevelNow{};
  PerRow<platform::Node*> arrowAndNum{};
  PerRow<platform::Node*> nextLevelLayer{};
  PerRow<platform::Node*> type{};
  PerRow<platform::Node*> multiple{};
  std::array<SpriteLook, BusinessManager::kTrackCount> businessSprite{};
  platform::Node* AchievementScroll = nullptr;
  platform::Node* AchievementsProgress = nullptr;
  platform::Node* AchievementsProgressText = nullptr;
  // Grid rows of four cells; each cell: frame (with an inner child), level, reward, reward
  // kind, track image, reached marker, not-reached marker.
  std::vector<platform::Node*> DetailGroup;
  platform::Node* businessTitle = nullptr;
  platform::Node* AchievementDetailProgress = nullptr;
  platform::Node* AchievementDetailProgressText = nullptr;
  platform::Node* AchievementDetailScroll = nullptr;

  // Layout the scene decides: where the arrow group stands for levels of 2, 3, 4 and 5
  // digits, and where the reward labels move for the longer English words.
  std::array<float, 4> arrowPositions{-50, -25, 0, 25};
  float rewardEnglishX = 595;
  float detailRewardEnglishX = 203;
  // Adds one more grid row to DetailGroup, for tracks longer than any shown before.
  std::function<void()> addDetailRow;

 private:
  void FillRow(int row, int track, int levelShown, int passed);
};
