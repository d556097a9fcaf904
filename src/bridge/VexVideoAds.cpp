/*
 * Sends video calls to the current platform's driver.
 */
#include "bridge/VexVideoAds.h"

#include "bridge/drivers/HostDriver.h"

void VexVideoAds::Load() { VexPlatform::Driver().VideoLoad(); }
bool VexVideoAds::IsReady() { return VexPlatform::Driver().VideoIsReady(); }
void VexVideoAds::Show() { VexPlatform::Driver().VideoShow(); }
// Goes to the host driver directly, so a player may be set whichever platform is current.
void VexVideoAds::SetHostPlayer(std::function<void()> player) {
  HostDriver::Instance().SetVideoPlayer(std::move(player));
}
