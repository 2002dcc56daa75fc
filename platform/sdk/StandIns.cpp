#include "platform/sdk/StandIns.h"

#include "platform/device/Connectivity.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TrustedClock.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/AppPlatform.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Messaging.h"
#include "platform/sdk/NativeClasses.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/SdkOutput.h"
#include "platform/sdk/SocialLogin.h"

namespace sdk {

// State that lives between calls carries over into the next run unless its reset is listed here.
// The social-login reset also discards answers still waiting for delivery.
void StandIns::ResetAll() {
  AppPlatform::Reset();
  RemoteConfig::Reset();
  Messaging::Reset();
  DeepLinks::Reset();
  AdMediation::Reset();
  Attribution::Reset();
  SocialLogin::Reset();
  NativeClasses::Reset();
  SdkOutput::SetDirectory({});
  engine::Connectivity::Reset();
  engine::Device::Reset();
  engine::DeviceInfo::Reset();
  engine::DeviceClock::Reset();
  engine::TrustedClock::Reset();
}

}  // namespace sdk
