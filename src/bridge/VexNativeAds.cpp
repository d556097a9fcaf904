/*
 * Passes each native-ad call straight to the driver of the current platform and keeps no state, so
 * a change of platform takes effect from the next call.
 */
#include "bridge/VexNativeAds.h"

#include "bridge/drivers/VexDriver.h"

// A limit of 0 stands for no width given; the host driver merely logs it and the Android driver
// ignores it.
void VexNativeAds::Load() { Load(0); }
void VexNativeAds::Load(float widthLimit) { VexPlatform::Driver().NativeLoad(widthLimit); }
void VexNativeAds::Remove() { VexPlatform::Driver().NativeRemove(); }
void VexNativeAds::Show(float centerX, float centerY) { VexPlatform::Driver().NativeShow(centerX, centerY); }
void VexNativeAds::Hide(bool isHide) { VexPlatform::Driver().NativeHide(isHide); }
bool VexNativeAds::IsReady() { return VexPlatform::Driver().NativeIsReady(); }
bool VexNativeAds::IsHidden() { return VexPlatform::Driver().NativeIsHidden(); }
float VexNativeAds::getWidth() { return VexPlatform::Driver().NativeWidth(); }
float VexNativeAds::getHeight() { return VexPlatform::Driver().NativeHeight(); }
