/*
 * Configures the bridge by platform name and checks which driver object the shared platform state
 * then holds. Drivers are single instances, so comparing addresses tells them apart. Each choice
 * replaces the one before it, and a refused name or a reset has to leave a definite driver in
 * place.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "BridgeFixture.h"
#include "bridge/VexAdUtils.h"
#include "bridge/VexCommonUtils.h"
#include "bridge/drivers/AndroidDriver.h"
#include "bridge/drivers/HostDriver.h"
#include "bridge/drivers/IosDriver.h"
#include "bridge/support/VexConfig.h"
#include "platform/TextResources.h"

namespace {

class VexDrivers : public BridgeFixture {
 protected:
  platform::TextResources resources;

  void Configure(const char* name) { bridge::ConfigureBridge(name, "0123456789abcdef", resources); }
};

TEST_F(VexDrivers, ThePlatformsNameChoosesItsDriver) {
  struct Case {
    const char* name;
    VexDriver* driver;
  };
  // An empty name counts as the host.
  const Case cases[] = {{"host", &HostDriver::Instance()},
                        {"", &HostDriver::Instance()},
                        {"android", &AndroidDriver::Instance()},
                        {"ios", &IosDriver::Instance()}};
  // Twice round, so each choice is seen replacing another.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      Configure(c.name);
      EXPECT_EQ(&VexPlatform::Driver(), c.driver) << "\"" << c.name << "\"";
      // The driver in use and the platform kind must agree, since either could be changed without
      // the other.
      EXPECT_EQ(&VexPlatform::Driver(), &VexDriver::For(VexPlatform::Current())) << "\"" << c.name << "\"";
    }
}

TEST_F(VexDrivers, AnUnknownNameKeepsTheDriverThatWasChosen) {
  Configure("ios");
  // The name has to be rejected before anything is replaced; a half-made change would leave the
  // kind and the driver apart.
  EXPECT_THROW(Configure("windows"), std::invalid_argument);
  EXPECT_EQ(&VexPlatform::Driver(), &IosDriver::Instance());
  EXPECT_FALSE(VexAdUtils::Enable());
}

TEST_F(VexDrivers, ResetChoosesTheHostsDriverAgain) {
  Configure("android");
  // Starts from a driver other than the host's, so the reset has something to undo.
  VexPlatform::Reset();
  EXPECT_EQ(&VexPlatform::Driver(), &HostDriver::Instance());
  EXPECT_TRUE(VexCommonUtils::CanFeedback()) << "the wrappers follow the driver";
}

}  // namespace
