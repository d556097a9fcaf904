#include "bridge/VexNativeCallbacks.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "bridge/VexListener.h"
#include "bridge/support/VexParse.h"
#include "platform/Log.h"

namespace {

// Shared with the platform's threads, so it lives beyond any one scene object.
struct Mailbox {
  std::mutex mutex;
  bool sceneRunning = false;
  std::thread::id gameThread;
  std::vector<std::pair<std::string, std::string>> messages;
  // Set with the first queued message, so an empty frame costs one atomic read, no lock.
  std::atomic<bool> waiting{false};
};

Mailbox& Box() {
  static Mailbox box;
  return box;
}

}  // namespace

VexNativeCallbacks::~VexNativeCallbacks() {
  Mailbox& box = Box();
  std::lock_guard lock(box.mutex);
  // What arrives for a scene that has gone is dropped with it.
  box.sceneRunning = false;
  box.messages.clear();
  box.waiting = false;
}

void VexNativeCallbacks::Awake() {
  Mailbox& box = Box();
  std::lock_guard lock(box.mutex);
  box.sceneRunning = true;
  box.gameThread = std::this_thread::get_id();
  box.messages.clear();
  box.waiting = false;
}

void VexNativeCallbacks::Update(float) {
  Mailbox& box = Box();
  if (!box.waiting.load(std::memory_order_acquire)) return;
  std::vector<std::pair<std::string, std::string>> due;
  {
    std::lock_guard lock(box.mutex);
    due.swap(box.messages);
    box.waiting = false;
  }
  // Outside the lock: a handler may call the platform, which may answer at once.
  for (const auto& [method, argument] : due) Dispatch(method, argument);
}

void VexNativeCallbacks::OnBannerReceivedAd() { VexListener::OnBannerReceivedAd(); }
void VexNativeCallbacks::OnBannerCloseButtonClick() { VexListener::OnBannerCloseButtonClick(); }
void VexNativeCallbacks::OnNativeReceivedAd() { VexListener::OnNativeReceivedAd(); }
void VexNativeCallbacks::OnShare(const std::string&) { VexListener::OnShared(); }
void VexNativeCallbacks::OnVideoAdsReady(const std::string&) { VexListener::OnVideoAdsReady(); }

void VexNativeCallbacks::OnVideoAdsCompleted(const std::string& text) {
  VexListener::OnVideoAdsCompleted(CompletionCode(text));
}

int32_t VexNativeCallbacks::CompletionCode(std::string_view text) {
  return bridge::ParseDecimalInt32(text).value_or(0);
}

bool VexNativeCallbacks::Deliver(std::string_view method, std::string_view argument) {
  Mailbox& box = Box();
  {
    std::lock_guard lock(box.mutex);
    if (box.sceneRunning && std::this_thread::get_id() != box.gameThread) {
      box.messages.emplace_back(method, argument);
      box.waiting.store(true, std::memory_order_release);
      return true;
    }
  }
  return Dispatch(method, std::string(argument));
}

std::size_t VexNativeCallbacks::Pending() {
  Mailbox& box = Box();
  std::lock_guard lock(box.mutex);
  return box.messages.size();
}

bool VexNativeCallbacks::Dispatch(std::string_view method, const std::string& argument) {
  if (method == "OnBannerReceivedAd") {
    OnBannerReceivedAd();
  } else if (method == "OnBannerCloseButtonClick") {
    OnBannerCloseButtonClick();
  } else if (method == "OnNativeReceivedAd") {
    OnNativeReceivedAd();
  } else if (method == "OnShare") {
    OnShare(argument);
  } else if (method == "OnVideoAdsReady") {
    OnVideoAdsReady(argument);
  } else if (method == "OnVideoAdsCompleted") {
    OnVideoAdsCompleted(argument);
  } else {
    // Once per process: a platform sending junk must not flood the log.
    platform::LogOnce("vex-unknown-message", std::string("unknown native message: ").append(method));
    return false;
  }
  return true;
}
