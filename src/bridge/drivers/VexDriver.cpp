/*
 * Maps a platform kind to its shared driver, which the caller does not own; the host kind and
 * values outside the enumeration end at the host driver.
 */
#include "bridge/drivers/VexDriver.h"

#include "bridge/drivers/AndroidDriver.h"
#include "bridge/drivers/HostDriver.h"
#include "bridge/drivers/IosDriver.h"

VexDriver& VexDriver::For(VexPlatform::Kind kind) {
  switch (kind) {
    case VexPlatform::Kind::android:
      return AndroidDriver::Instance();
    case VexPlatform::Kind::ios:
      return IosDriver::Instance();
    case VexPlatform::Kind::host:
      break;
  }
  return HostDriver::Instance();
}
