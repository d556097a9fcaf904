/*
 * Hands each ad call straight to the current platform driver and keeps no state of its own.
 */
#include "bridge/VexAdUtils.h"

#include "bridge/drivers/VexDriver.h"

// The banner and interstitial calls below don't consult this, so a caller that depends on it must
// ask first.
bool VexAdUtils::Enable() { return VexPlatform::Driver().AdsEnabled(); }
// Position values pass through unchanged; the driver gives them their meaning.
void VexAdUtils::BannerLoad(bool anchorAtBottom, float posY) { VexPlatform::Driver().BannerLoad(anchorAtBottom, posY); }
void VexAdUtils::BannerOffsetX(float offsetX) { VexPlatform::Driver().BannerOffsetX(offsetX); }
void VexAdUtils::BannerRemove() { VexPlatform::Driver().BannerRemove(); }
void VexAdUtils::BannerHide() { VexPlatform::Driver().BannerHide(); }
void VexAdUtils::BannerShow() { VexPlatform::Driver().BannerShow(); }
float VexAdUtils::GetBannerWidth() { return VexPlatform::Driver().BannerWidth(); }
float VexAdUtils::GetBannerHeight() { return VexPlatform::Driver().BannerHeight(); }
void VexAdUtils::InterstitialLoad() { VexPlatform::Driver().InterstitialLoad(); }
void VexAdUtils::InterstitialShow() { VexPlatform::Driver().InterstitialShow(); }
