/*
 * Keeps a banner in step with the store's save problem and retries the save while one lasts.
 * Start() draws the first state and, if a damaged save was kept, opens a panel naming its place;
 * damagedKeptAs and restoredFromBackup must be set by then. Update() polls the store every frame
 * after that.
 */
#include "shell/SaveNotice.h"

#include "platform/Engine.h"
#include "shell/LanguageManager.h"

SaveNotice::~SaveNotice() {
  if (instance == this) instance = nullptr;
}

void SaveNotice::Awake() { instance = this; }

void SaveNotice::Start() {
  ShowProblem(platform::Engine::Get().store.saveProblem());
  if (damagedKeptAs.empty()) return;
  const char* key = restoredFromBackup ? "存档已损坏，已恢复最近一次完好的存档。损坏的存档保存在："
                                       : "存档已损坏，已开始新游戏。损坏的存档保存在：";
  platform::SetText(damagedText, LanguageManager::Instance().GetValue(key) + "\n" + damagedKeptAs);
  platform::SetActive(damagedPanel, true);
}

void SaveNotice::Update(float dt) {
  platform::PreferenceStore& store = platform::Engine::Get().store;
  platform::SaveProblem problem = store.saveProblem();
  if (problem == platform::SaveProblem::none) {
    // A later failure starts with a full wait before its first retry.
    sinceRetry_ = 0;
  } else if ((sinceRetry_ += dt) >= kRetrySeconds) {
    // Progress keeps piling up in memory meanwhile; the first save that goes through takes it all.
    sinceRetry_ = 0;
    store.Save();
    // Read again so a successful retry takes the banner down in this same frame.
    problem = store.saveProblem();
  }
  // Text and visibility are touched only on a change, including from one reason to another.
  if (problem != shown_) ShowProblem(problem);
}

void SaveNotice::ShowProblem(platform::SaveProblem problem) {
  shown_ = problem;
  const bool failing = problem != platform::SaveProblem::none;
  if (failing) platform::SetText(bannerText, LanguageManager::Instance().GetValue(BannerKey(problem)));
  platform::SetActive(banner, failing);
}

void SaveNotice::CloseDamagedPanel() { platform::SetActive(damagedPanel, false); }

const char* SaveNotice::BannerKey(platform::SaveProblem problem) {
  switch (problem) {
    case platform::SaveProblem::diskFull:
      return "进度无法保存：磁盘已满，正在重试";
    case platform::SaveProblem::readOnly:
      return "进度无法保存：存档文件不可写入，正在重试";
    case platform::SaveProblem::locked:
      return "进度无法保存：存档被其他程序占用，正在重试";
    case platform::SaveProblem::removed:
      return "进度无法保存：存档文件夹已被删除且无法重新创建，正在重试";
    // Any problem without its own text gets the general one.
    default:
      return "进度无法保存：写入存档出错，正在重试";
  }
}
