/*
 * Puts a test on a freshly reset VexPlatform with counting handlers on the static events of
 * VexListener. SetUp resets the platform, installs the log sink and subscribes; a test then picks
 * its platform through Use and reads logs and raised. TearDown unsubscribes and resets again,
 * because the events and the platform are static and outlive the fixture.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "bridge/VexListener.h"
#include "bridge/VexPlatform.h"

// The bridge's statics on a chosen platform, its developer messages recorded instead of
// printed, and a count of every event raised.
class BridgeFixture : public ::testing::Test {
 protected:
  struct Counts {
    int bannerReceived = 0;
    int bannerClose = 0;
    int nativeReceived = 0;
    int shared = 0;
    int videoReady = 0;
    std::vector<int32_t> completions;
  };

  std::vector<std::string> logs;
  Counts raised;

  void SetUp() override {
    VexPlatform::Reset();
    VexPlatform::SetLogSink([this](std::string_view m) { logs.emplace_back(m); });
    // TearDown removes by position, so a token's index here must match the event it is removed
    // from there.
    tokens_ = {VexListener::BannerReceivedEvent.Add([this] { ++raised.bannerReceived; }),
               VexListener::BannerCloseButtonClickEvent.Add([this] { ++raised.bannerClose; }),
               VexListener::NativeReceivedEvent.Add([this] { ++raised.nativeReceived; }),
               VexListener::SharedEvent.Add([this] { ++raised.shared; }),
               VexListener::VideoAdsReadyEvent.Add([this] { ++raised.videoReady; }),
               VexListener::VideoAdsCompletedEvent.Add([this](int32_t c) { raised.completions.push_back(c); })};
  }

  void TearDown() override {
    VexListener::BannerReceivedEvent.Remove(tokens_[0]);
    VexListener::BannerCloseButtonClickEvent.Remove(tokens_[1]);
    VexListener::NativeReceivedEvent.Remove(tokens_[2]);
    VexListener::SharedEvent.Remove(tokens_[3]);
    VexListener::VideoAdsReadyEvent.Remove(tokens_[4]);
    VexListener::VideoAdsCompletedEvent.Remove(tokens_[5]);
    // The sink captures this, so it must go before the fixture is destroyed.
    VexPlatform::SetLogSink(nullptr);
    VexPlatform::Reset();
  }

  void Use(VexPlatform::Kind kind) { VexPlatform::SetCurrent(kind); }

 private:
  std::vector<uint64_t> tokens_;
};
