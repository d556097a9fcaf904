#pragma once
#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Node.h"

// Fits the interface to the screen's shape. On creation it corrects the layout for the two
// common shapes near 9:16 and 3:4; on creation and whenever the window changes shape it lets
// the canvas follow: the top anchored to the top, the bottom bar to the bottom, the business
// lists taking the height between.
class AdaptationManager : public platform::Behaviour {
 public:
  static inline AdaptationManager* instance = nullptr;
  static constexpr float kTallAspect = 0.5620188f;
  static constexpr float kWideAspect = 0.7510693f;
  static constexpr float kTolerance = 0.01f;

  ~AdaptationManager() override;
  void Awake() override;

  // The shape correction of creation, for a screen of that many pixels.
  void Adapt(int screenWidth, int screenHeight);
  // Lays the main screen out on a canvas of that size in reference units.
  void FitCanvas(float width, float height);

  // Shape correction.
  platform::Node* mainPanel = nullptr;
  std::vector<platform::Node*> upper;
  std::vector<platform::Node*> lower;
  platform::Node* upgrade = nullptr;
  platform::Node* business = nullptr;  // the lists' box
  platform::Node* menu = nullptr;      // not read
  std::vector<platform::Node*> narrow;
  platform::Node* manager0 = nullptr;
  platform::Node* manager1 = nullptr;  // not adjusted

  // Canvas following. The builder anchors nodes once, where the design puts them; each fit
  // keeps them at that distance from their edge. Changes made to them after the first fit
  // (the shape correction) are kept.
  void AnchorTop(platform::Node* node);
  void AnchorBottom(platform::Node* node);
  std::vector<platform::Node*> fullCanvas;  // take the canvas's size
  std::vector<platform::Node*> fullWidth;   // bars: take its width
  std::vector<platform::Node*> lists;       // the business lists: the height between
  platform::Node* listBackdrop = nullptr;   // behind the lists, down to the bottom bar
  float listTop = 300;                      // below the top bar
  float listBottomRoom = 404;               // the boost strip and the bottom bar
  float backdropBottomRoom = 200;           // the bottom bar
  float listContentHeight = 0;
  // The right-hand column of buttons (gifts, wheel, time tools): it stands beside the cards,
  // never over them. Where the canvas has no room at the list's side, the list gives it room.
  platform::Node* side = nullptr;
  static constexpr float kSideRoom = 150;
  // A landscape canvas of 3:2 or wider (1280 × 720, 1920 × 1080) lays each list's rows out in
  // two columns (row n in column n % 2, rows 0 and 1 on the first line): a wide window shows
  // twice the rows at their own size. It leaves room for both and the column beside them;
  // narrower canvases, a 4:3 tablet on its side among them, keep the single column.
  static constexpr float kTwoColumnsWidth = 1.5f * 1920;
  // Every layer drawn larger than the design to cover the screen whatever its shape (dimmers,
  // veils, the tutorial's shade, screen backdrops) is found under `root` at the first fit and
  // keeps that many canvases' size at every fit.
  platform::Node* root = nullptr;
  // Screens that lay themselves out for the canvas (the purchase lists): laid out again at
  // every fit, open or not.
  std::vector<std::function<void()>> refits;

 private:
  struct Anchored {
    platform::Node* node;
    float designY;
  };
  void Move(std::vector<Anchored>& anchored, float delta, bool absolute);

  struct Cover {
    platform::Node* node;
    float widths, heights;  // of the canvas
  };
  void FindCovers(platform::Node& n);

  // A list's rows (the content's children named by number) and what rides on them (the
  // decorations and sparkles, each with the row nearest it), where the builder put them.
  struct Rider {
    platform::Node* node;
    platform::Vec2 design;
    std::size_t row;
  };
  struct ListRows {
    platform::Node* view;
    std::vector<platform::Vec2> rows;  // each row's design place, in list order
    std::vector<Rider> riders;         // the rows themselves first
  };
  void FindRows();
  void LayRows(bool two);
  std::vector<ListRows> listRows_;
  bool twoColumns_ = false;

  std::vector<Cover> covers_;
  std::vector<Anchored> top_;
  std::vector<Anchored> bottom_;
  float extraHalfHeight_ = 0;  // of the last fit: half the height gained over the design
  bool fitted_ = false;
};
