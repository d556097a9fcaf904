/*
 * Builds the task screen: a row of two reward boxes, the main and the daily task, two overlays
 * that show rewards, and the entry on the main screen. The builders create nodes and store the
 * changeable ones in TaskManager, while taps run back into it, so progress, texts and visibility
 * are the manager's to set. Main and daily task go through the same part builders and differ only
 * in which fields receive the result. The manager also gets lists of pictures in which the
 * position is the meaning.
 */
#include "scene/boosters/TaskScreen.h"

#include <string>

#include "boosters/RewardRequests.h"
#include "boosters/TaskManager.h"
#include "economy/BusinessCatalogue.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Color;
using platform::Node;
using platform::TextAlign;

namespace {

// The section panels and the two groups inside the daily section all have this size, so a position
// means the same place in each of them.
constexpr float kSectionW = 920;
constexpr float kSectionH = 430;

// The name is taken by value and moved in, so the temporary string that GlyphPicture builds is not
// copied again.
platform::Image Picture(std::string sprite, Color color) {
  platform::Image img;
  img.sprite = std::move(sprite);
  img.color = color;
  img.raycastTarget = false;
  return img;
}

platform::Image GlyphPicture(const char* glyph, Color color) { return Picture(std::string("glyph:") + glyph, color); }

// A bar whose "fill" child the renderer shows up to the slider's value; returns the bar.
Node* TaskBar(Node* parent, std::string_view name, platform::Vec2 pos, platform::Vec2 size, Color color) {
  Node* bar = Box(parent, name, pos, size);
  // The slider sits on the bar itself, so the node returned is the one whose value has to be set.
  bar->AddSlider();
  // Half the height as the radius gives fully round ends. The cast drops any fraction: a 56-high
  // bar gets "round:28".
  const std::string radius = "round:" + std::to_string(static_cast<int>(size.y / 2));
  Panel(bar, "track", {0, 0}, size, radius, Rgb(0xd9ccb4))->image()->raycastTarget = false;
  Panel(bar, "fill", {0, 0}, size, radius, color)->image()->raycastTarget = false;
  return bar;
}

struct Section {
  Node* panel;
  Node* body;
};

// y is the section's centre on the card. With main at -95 and daily at 370 the sections span -310
// to 120 and 155 to 585, 35 apart, and the box row above ends at -345.
Section BuildSection(Game& game, Node* card, const char* name, float y, const char* titleKey) {
  Node* panel = Panel(card, name, {0, y}, {kSectionW, kSectionH}, "round:36", Rgb(0xf3e7d1));
  panel->image()->raycastTarget = false;
  Panel(panel, "header", {-300, -kSectionH / 2 + 45}, {280, 66}, "round:33", theme::Accent(0));
  LocalizedText(game, panel, "headerLabel", {-300, -kSectionH / 2 + 45}, {260, 60}, titleKey, 36, theme::White())
      ->label()
      ->bold = true;
  // Panel and body are one node here, so whatever goes into body must keep clear of the header
  // strip, which spans y -203 to -137.
  return {panel, panel};
}

// The parts a main or daily task shows. Returns the node the parts sit in.
struct TaskParts {
  // An image node, despite its name: it holds the task's picture, and the wording of the task goes
  // into requirement.
  Node* title;
  Node* requirement;
  Node* progress;
  Node* progressText;
  Node* collect;
};

// The parts are placed relative to the group's centre, so the group should have the section's
// size. onCollect is moved into the button and is the only thing here that differs between the two
// kinds of task.
TaskParts BuildTaskParts(Game& game, Node* group, std::function<void()> onCollect) {
  TaskParts p;
  Node* iconBg = Panel(group, "titleBg", {-335, -10}, {190, 190}, "circle", theme::White());
  iconBg->image()->raycastTarget = false;
  p.title = Panel(iconBg, "title", {0, 0}, {130, 130}, "glyph:⭐", theme::Gold());
  p.title->image()->raycastTarget = false;
  p.requirement = Text(group, "requirement", {110, -75}, {640, 70}, "", 40, theme::Ink());
  p.requirement->label()->bold = true;
  p.progress = TaskBar(group, "progress", {110, 10}, {600, 56}, theme::Green());
  // A child of the bar, so it is shown and hidden together with it.
  p.progressText = Text(p.progress, "text", {0, 0}, {560, 50}, "", 34, theme::White());
  p.progressText->label()->bold = true;
  // The button lies over the requirement line and the bar: it spans y -95 to 25, they span -110 to
  // 38. It therefore starts hidden, and showing it while they are visible would make them overlap.
  p.collect = ButtonNode(group, "collect", {110, -35}, {420, 120}, "round:60", theme::Green(), std::move(onCollect));
  LocalizedText(game, p.collect, "label", {0, 0}, {380, 90}, "领取", 48, theme::White())->label()->bold = true;
  p.collect->SetActive(false);
  return p;
}

// images and texts must each have room for slots pointers, which are filled from index 0. Callers
// pass the manager's own arrays, so the count has to fit their size.
void BuildRewardRow(Game& game, Node* group, std::size_t slots, Node** images, Node** texts) {
  LocalizedText(game, group, "rewardsLabel", {-335, 140}, {200, 56}, "奖励", 36, Rgb(0x6b5a45));
  Node* row = Box(group, "rewards", {110, 140}, {640, 90});
  const float step = 215;
  // Centres the chips around 0: three slots start at -215 and two at -107.5. The count becomes a
  // float before 1 is subtracted, so the unsigned value cannot wrap. A step of 215 leaves 15
  // between chips 200 wide.
  const float first = -step * (static_cast<float>(slots) - 1) / 2;
  for (std::size_t i = 0; i < slots; ++i) {
    Node* chip =
        Panel(row, std::to_string(i), {first + step * static_cast<float>(i), 0}, {200, 84}, "round:42", theme::White());
    chip->image()->raycastTarget = false;
    images[i] = Panel(chip, "image", {-62, 0}, {62, 62}, "common-rewards-coin", theme::Gold());
    images[i]->image()->raycastTarget = false;
    texts[i] = Text(chip, "text", {40, 0}, {124, 60}, "", 34, theme::Ink(), TextAlign::Left);
    texts[i]->label()->bold = true;
  }
}

void BuildMainTask(Game& game, Node* card, TaskManager& tasks) {
  Section s = BuildSection(game, card, "main", -95, "主线任务");
  TaskParts p = BuildTaskParts(game, s.body, [&tasks] { tasks.PlayGetMainRewardAnim(); });
  tasks.mainTaskTitleImage = p.title;
  tasks.mainTaskRequirementText = p.requirement;
  tasks.mainTaskProgress = p.progress;
  tasks.mainTaskProgressText = p.progressText;
  tasks.mainTaskButton = p.collect;
  BuildRewardRow(game, s.body, 3, tasks.mainRewardImage.data(), tasks.mainRewardText.data());
}

void BuildDailyTask(Game& game, Node* card, TaskManager& tasks) {
  Section s = BuildSection(game, card, "daily", 370, "每日任务");
  // The daily parts get a box of their own, unlike the main ones, so they can be hidden as a whole
  // while the header stays and the waiting view takes their place.
  Node* group = Box(s.body, "task", {0, 0}, {kSectionW, kSectionH});
  TaskParts p = BuildTaskParts(game, group, [&tasks] { tasks.PlayGetDailyRewardAnim(); });
  tasks.dailyTaskTitleImage = p.title;
  tasks.dailyTaskRequirementText = p.requirement;
  tasks.dailyTaskProgress = p.progress;
  tasks.dailyTaskProgressText = p.progressText;
  tasks.dailyTaskButton = p.collect;
  BuildRewardRow(game, group, 2, tasks.dailyRewardImage.data(), tasks.dailyRewardText.data());

  Node* waiting = Box(s.body, "waiting", {0, 0}, {kSectionW, kSectionH});
  // The task group is the view shown at first. Both groups fill the same area, so only one should
  // be active at a time.
  waiting->SetActive(false);
  Glyph(waiting, "icon", {-300, 40}, 150, "⏳", theme::Accent(0));
  LocalizedText(game, waiting, "label", {110, -20}, {620, 60}, "新的每日任务将在以下时间后刷新", 36, Rgb(0x6b5a45));
  Node* time = Text(waiting, "time", {110, 70}, {620, 100}, "", 72, theme::Accent(0));
  time->label()->bold = true;
  // The order matters: index 0 is the task and index 1 the waiting view.
  tasks.dailyTask = {group, waiting};
  tasks.dailyTaskTime = time;
}

// A box tile: its icon (which pulses once the box can be opened) and a status line.
Node* BoxTile(Game& game, Node* row, const char* name, float x, const char* glyph, const char* titleKey,
              std::function<void()> onTap) {
  Node* tile = ButtonNode(row, name, {x, 0}, {440, 250}, "round:36", Rgb(0xf3e7d1), std::move(onTap));
  Node* icon = Glyph(tile, "icon", {-120, -20}, 150, glyph, theme::Gold());
  // Speed 0 keeps the icon still until the manager starts the pulse through the node it is given.
  icon->AddAnimator().SetSpeed(0);
  LocalizedText(game, tile, "title", {70, -60}, {270, 60}, titleKey, 38, theme::Ink())->label()->bold = true;
  return tile;
}

void BuildBoxes(Game& game, Node* card, TaskManager& tasks) {
  Node* row = Box(card, "boxes", {0, -470}, {920, 250});
  Node* keyBox = BoxTile(game, row, "key", -235, "🎁", "钥匙宝箱", [&tasks] {
    // The lock is read at the tap, so a locked box only shows its message and no animation starts.
    // The figure of 30 keys is part of the message text, so a different goal would need a
    // different text.
    if (!tasks.mainBoxUnlock) return ShowToastKey("集满30把钥匙即可开启");
    tasks.PlayGetMainBoxRewardAnim();
  });
  Glyph(keyBox, "keyIcon", {-60, 60}, 56, "🔑", Rgb(0xffb020));
  // BoxTile returns only the tile, so the icon that carries the animator is fetched by the name it
  // got there. Renaming it in BoxTile would break this lookup and the two for the time box.
  tasks.mainBoxAnim = keyBox->FindChild("icon");
  tasks.mainBoxProgress = TaskBar(keyBox, "progress", {70, 30}, {270, 46}, Rgb(0xffb020));
  tasks.mainBoxProgressText = Text(tasks.mainBoxProgress, "text", {0, 0}, {250, 44}, "", 30, theme::White());
  tasks.mainBoxProgressText->label()->bold = true;

  Node* timeBox = BoxTile(game, row, "time", 235, "🎁", "限时宝箱", [&tasks] {
    if (!tasks.timeBoxUnlock) return ShowToastKey("限时宝箱还未到开启时间");
    tasks.PlayGetTimeBoxRewardAnim();
  });
  // Both tiles use the same gift glyph, and the colour tells the time box from the key box.
  timeBox->FindChild("icon")->image()->color = Rgb(0x7b61ff);
  Glyph(timeBox, "clock", {-60, 60}, 56, "⏰", theme::Accent(0));
  tasks.timeBoxAnim = timeBox->FindChild("icon");
  // Takes the place that the progress bar has on the key box, since this box waits for a time and
  // not for a count.
  tasks.timeBoxText = Text(timeBox, "countdown", {70, 30}, {270, 60}, "", 40, theme::Accent(0));
  tasks.timeBoxText->label()->bold = true;
}

void BuildRewardOverlay(Game& game, Node& screen, TaskManager& tasks) {
  Node* overlay = Box(&screen, "reward", {0, 0}, {1080, 1920});
  overlay->SetActive(false);
  Dimmer(overlay, 0.6f)->AddButton([&tasks] { tasks.GetOtherReward(); });
  Node* card = Panel(overlay, "card", {0, -80}, {700, 640}, "round:48", theme::Card());
  // The card lies in front of the dimmer and is not its child, so it needs the same handler for a
  // tap on it to bring the next reward as well.
  card->AddButton([&tasks] { tasks.GetOtherReward(); });
  Panel(card, "ribbon", {0, -290}, {520, 110}, "round:55", theme::Gold());
  LocalizedText(game, card, "title", {0, -290}, {480, 90}, "获得奖励", 50, theme::Ink())->label()->bold = true;
  Node* image = Panel(card, "image", {0, -60}, {250, 250}, "glyph:🏅", theme::Gold());
  image->image()->raycastTarget = false;
  Node* text = Text(card, "text", {0, 130}, {600, 100}, "", 72, theme::Green());
  text->label()->bold = true;
  LocalizedText(game, card, "next", {0, 250}, {600, 60}, "点击继续", 34, Rgb(0x8a7a65));
  auto& anim = overlay->AddAnimator();
  // The length comes from the manager's constant, so the state and the code timed by that constant
  // stay in step.
  anim.stateLengths["RewardAnim"] = TaskManager::kRewardAnimSeconds;
  tasks.reward = overlay;
  tasks.rewardImage = image;
  tasks.rewardText = text;
}

// One overlay serves both boxes, with a separate animation state for each. The manager fills in
// the three amounts, which start out empty.
void BuildBoxOverlay(Game& game, Node& screen, TaskManager& tasks) {
  Node* overlay = Box(&screen, "box", {0, 0}, {1080, 1920});
  overlay->SetActive(false);
  constexpr CardLook kBoxCard{0.6f, -60, 60, {560, 120}, true, false, {500, 90}, 52, {}, 0, 0};
  // No close callback is passed, so the collect button below is the one that calls the manager.
  Node* card = BuildCard(game, overlay, kBoxCard, {760, 860}, "宝箱奖励", {}).card;
  Glyph(card, "icon", {0, -190}, 200, "🎁", theme::Gold());
  const struct {
    const char* name;
    const char* glyph;
    Color color;
  } rows[3] = {{"dia", "💎", theme::Dia()}, {"moneyBox", "🐷", Rgb(0xff9eb5)}, {"gold", "🏅", theme::Gold()}};
  // The row's position is also its index in boxRewardText: 0 for diamonds, 1 for money boxes, 2
  // for medals. The rows are centred at y -20, 90 and 200, and the last ends at 248, above the
  // collect button's top edge at 280.
  for (std::size_t i = 0; i < 3; ++i) {
    Node* row = Panel(card, rows[i].name, {0, -20 + 110 * static_cast<float>(i)}, {520, 96}, "round:48", Rgb(0xf3e7d1));
    row->image()->raycastTarget = false;
    Glyph(row, "icon", {-150, 0}, 72, rows[i].glyph, rows[i].color);
    tasks.boxRewardText[i] = Text(row, "amount", {60, 0}, {260, 80}, "", 52, theme::Ink());
    tasks.boxRewardText[i]->label()->bold = true;
  }
  Node* collect =
      ButtonNode(card, "collect", {0, 340}, {440, 120}, "round:60", theme::Green(), [&tasks] { tasks.GetBoxReward(); });
  LocalizedText(game, collect, "label", {0, 0}, {380, 90}, "领取", 48, theme::White())->label()->bold = true;
  auto& anim = overlay->AddAnimator();
  anim.stateLengths["MainBoxAnim"] = TaskManager::kBoxAnimSeconds;
  anim.stateLengths["TimeBoxAnim"] = TaskManager::kBoxAnimSeconds;
  tasks.boxAnim = overlay;
}

void SetPictures(TaskManager& tasks) {
  // The position selects the picture: coin, diamond, key and skip are 0 to 3. Reordering them
  // would change what an index shows.
  tasks.rewardImageSprite = {Picture("common-rewards-coin", theme::Gold()), Picture("common-rewards-dmd", theme::Dia()),
                             Picture("common-rewards-key", Rgb(0xffb020)),
                             Picture("common-rewards-skip", theme::Green())};
  tasks.rewardAnimGold = GlyphPicture("🏅", theme::Gold());
  tasks.rewardAnimDia = GlyphPicture("💎", theme::Dia());
  tasks.rewardAnimKey = GlyphPicture("🔑", Rgb(0xffb020));
  tasks.rewardAnimSkip = GlyphPicture("💰", theme::Green());
  // 0 double profit, 4 rocket, 6 UFO, 7 levels; 1–3 and 8–10 the businesses the first main
  // tasks unlock in each map.
  const Color city = theme::Accent(0);
  const Color old = theme::Accent(1);
  // The position in this list is separate from the index into kTrackGlyphs: position 2 shows track
  // glyph 4, and position 8 shows glyph 11. Position 5 is the hourglass. Business pictures take
  // the accent colour of their map, city for 1–3 and old for 8–10.
  tasks.taskTitleSprite = {GlyphPicture("💰", theme::Gold()),
                           GlyphPicture(business::kTrackGlyphs[1], city),
                           GlyphPicture(business::kTrackGlyphs[4], city),
                           GlyphPicture(business::kTrackGlyphs[9], city),
                           GlyphPicture("🚀", theme::Red()),
                           GlyphPicture("⏳", city),
                           GlyphPicture("🛸", Rgb(0x7b61ff)),
                           GlyphPicture("⭐", theme::Gold()),
                           GlyphPicture(business::kTrackGlyphs[11], old),
                           GlyphPicture(business::kTrackGlyphs[14], old),
                           GlyphPicture(business::kTrackGlyphs[19], old)};
}

}  // namespace

void BuildTaskScreen(Game& game, Node& screen, TaskManager& tasks) {
  Card frame = BuildCard(game, &screen, kRewardCard, {1000, 1400}, "任务", [] {
    if (UIManager::instance) UIManager::instance->ReturnFormerUI();
  });
  BuildBoxes(game, frame.card, tasks);
  BuildMainTask(game, frame.card, tasks);
  BuildDailyTask(game, frame.card, tasks);
  // The overlays are attached to the screen after the card and not inside it, so they can cover
  // the card and the rest of the screen.
  BuildRewardOverlay(game, screen, tasks);
  BuildBoxOverlay(game, screen, tasks);
  SetPictures(tasks);

  // The two dots are not stored in the manager here, so their names are what other code can find
  // them by. Without a slot neither is made.
  if (Node* slot = WireSlot(game, "main/bottom/task", [] {
        if (UIManager::instance) UIManager::instance->SwitchUI(static_cast<int>(UIType::task));
      })) {
    HintDot(slot, "tips0");
    HintDot(slot, "tips1");
  }
}
