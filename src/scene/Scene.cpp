#include "scene/Scene.h"

#include "boosters/BoostManager.h"
#include "boosters/ExchangeManager.h"
#include "boosters/GiftManager.h"
#include "boosters/TaskManager.h"
#include "boosters/ToolManager.h"
#include "boosters/TurnTableManager.h"
#include "boosters/UFOManager.h"
#include "bridge/VexManager.h"
#include "bridge/VexNativeCallbacks.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/GameManager.h"
#include "economy/OffLineManager.h"
#include "progression/AchievementsManager.h"
#include "progression/AngelManager.h"
#include "progression/CareerManager.h"
#include "progression/StatsManager.h"
#include "progression/ThemeManager.h"
#include "progression/TipsManager.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "scene/FollowTheWallet.h"
#include "scene/Game.h"
#include "scene/boosters/BoosterScreens.h"
#include "scene/boosters/GiftScreen.h"
#include "scene/boosters/TaskScreen.h"
#include "scene/boosters/TurnTableScreen.h"
#include "scene/boosters/UFOLayer.h"
#include "scene/boosters/VideoRewards.h"
#include "scene/kit/AdaptationLayout.h"
#include "scene/kit/Feedback.h"
#include "scene/kit/HintDots.h"
#include "scene/kit/Overlays.h"
#include "scene/screens/AchievementScreen.h"
#include "scene/screens/AngelScreen.h"
#include "scene/screens/BusinessRows.h"
#include "scene/screens/CareerScreen.h"
#include "scene/screens/GuideScreen.h"
#include "scene/screens/MainScreen.h"
#include "scene/screens/ManagerScreen.h"
#include "scene/screens/OfflinePanel.h"
#include "scene/screens/ThemeScreen.h"
#include "scene/screens/UpgradeScreen.h"
#include "scene/shell/SaveNoticePanels.h"
#include "scene/shell/SettingsScreen.h"
#include "scene/shell/ShellScreens.h"
#include "shell/AdaptationManager.h"
#include "shell/GuideManager.h"
#include "shell/MusicManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/RateManager.h"
#include "shell/SaveNotice.h"
#include "shell/SettingsManager.h"
#include "shell/UIManager.h"

void BuildScene(Game& game) {
  platform::Node& root = game.root();
  auto& ui = game.AddManager<UIManager>();
  auto& toasts = game.AddManager<PopTextTipsManager>();
  auto& wallet = game.AddManager<CalculationManager>();

  platform::Node* main = BuildMainScreen(game, root, ui, wallet);
  // Feature managers and their main-screen layers join here, in scene order.
  auto& offline = game.AddManager<OffLineManager>();
  game.AddManager<GameManager>();
  auto& businesses = game.AddManager<BusinessManager>();
  for (std::size_t t = 0; t < 2; ++t) businesses.incomeText[t] = main->Find("top" + std::to_string(t) + "/income");
  BuildBusinessRows(game, *main, businesses);

  BuildMainScreenFront(game, *main, ui, wallet);

  BuildScreenPanels(game, root, ui);
  BuildOfflinePanel(game, root, *ui.UIPanel[static_cast<int>(UIType::offline)], offline);
  offline.business7 = businesses.business7;
  offline.business8 = businesses.business8;
  for (platform::Node* p : businesses.businessParticle) offline.particle.push_back(p);

  // Feedback: pop-ups and coins of a tapped cycle and of the offline offer, the unlock
  // celebration, refused taps.
  BuildFeedback(game, *main, businesses);

  // Rewards that bring players back: the prize wheel, the tasks, the sign-in gift and the UFO.
  auto& wheel = game.AddManager<TurnTableManager>();
  BuildTurnTableScreen(game, *ui.UIPanel[static_cast<int>(UIType::turntable)], wheel);
  auto& tasks = game.AddManager<TaskManager>();
  BuildTaskScreen(game, *ui.UIPanel[static_cast<int>(UIType::task)], tasks);
  auto& gifts = game.AddManager<GiftManager>();
  BuildGiftScreen(game, *ui.UIPanel[static_cast<int>(UIType::gift)], gifts);
  auto& ufo = game.AddManager<UFOManager>();
  BuildUFOLayer(game, *main, *ui.UIPanel[static_cast<int>(UIType::UFO)], ui, ufo);

  // Managers and upgrades: their screens and their entries on the bottom bar.
  auto& workers = game.AddManager<WorkerManager>();
  BuildManagerScreen(game, ui, wallet, workers);
  auto& upgrades = game.AddManager<UpgradeManager>();
  BuildUpgradeScreen(game, ui, wallet, upgrades);

  // Boosters: time tools, money boxes, rocket and double profit; profit boosts; gold exchange.
  // After the production code, whose boost times they read each frame.
  auto& tools = game.AddManager<ToolManager>();
  auto& boosts = game.AddManager<BoostManager>();
  auto& exchange = game.AddManager<ExchangeManager>();
  BuildTimeToolsScreen(game, *ui.UIPanel[static_cast<int>(UIType::timeTools)], ui, tools);
  BuildBoostScreen(game, *ui.UIPanel[static_cast<int>(UIType::boost)], ui, boosts);
  BuildExchangeScreen(game, *ui.UIPanel[static_cast<int>(UIType::exchange)], ui, exchange);
  BuildBoostTimePanels(game, root, ui, tools);
  BuildMoneyBoxPanel(game, root, ui, tools);

  // Progression: hints, angels and the reset, the maps, milestones and career. The hints come
  // first so that their dots exist when the other screens register their map-specific parts.
  auto& tips = game.AddManager<TipsManager>();
  BuildHintDots(game, *main, wallet, tips);
  auto& angels = game.AddManager<AngelManager>();
  BuildAngelScreens(game, ui, angels, tips);
  auto& themes = game.AddManager<ThemeManager>();
  BuildThemeScreen(game, *main, ui, themes, tips);
  auto& achievements = game.AddManager<AchievementsManager>();
  BuildAchievementScreens(game, ui, achievements, tips);
  auto& career = game.AddManager<CareerManager>();
  BuildCareerScreen(game, ui, career, tips);

  BuildGetDiaPanel(game, root, ui);

  // Shell: music and effects, the settings screen with their switches and the statistics,
  // the rate prompt.
  auto& music = game.AddManager<MusicManager>();
  auto& stats = game.AddManager<StatsManager>();
  BuildSettingsScreen(game, ui, tips, music, game.AddManager<SettingsManager>(), stats);
  BuildRatePanel(game, ui, game.AddManager<RateManager>());

  // The platform's messages and the rewarded videos: the dispatch, its dia animation over the
  // panels, the menu's feedback.
  game.AddManager<VexNativeCallbacks>();
  auto& videos = game.AddManager<VexManager>();
  videos.limits = game.options().videoLimits;
  BuildVideoRewards(game, root, ui, videos);

  // The save's banner and damaged-save message, over every screen.
  auto& saveNotice = game.AddManager<SaveNotice>();
  saveNotice.damagedKeptAs = game.options().damagedSaveKeptAs;
  saveNotice.restoredFromBackup = game.options().restoredFromBackup;
  BuildSaveNotices(game, root, saveNotice);

  BuildToast(root, toasts);
  toasts.keepClear.push_back(game.Find("getDia/card"));

  // The tutorial wraps the handlers of the controls it lifts: after every feature.
  auto& guide = game.AddManager<GuideManager>();
  BuildGuide(game, *main, ui, wallet, guide);
  FollowTheWallet(wallet, guide);

  // Last, once everything it lays out exists: the screen-shape layout.
  BuildAdaptation(game, *main, ui, game.AddManager<AdaptationManager>());
}
