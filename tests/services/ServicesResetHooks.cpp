// The services' process-wide state goes back to a fresh process's before and after every test.
#include "services/GameAnalytics.h"
#include "services/GameSDKSettings.h"
#include "services/GameServices.h"
#include "services/RemoteConfigManager.h"
#include "services/SDKInitializer.h"
#include "services/TVXRemoteConfig.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/support/TestGame.h"

namespace {

const bool kRegistered = support::TestGame::AddResetHook(&RemoteConfigManager::ResetStatics) &&
                         support::TestGame::AddResetHook(&GameAnalytics::ResetStatics) &&
                         support::TestGame::AddResetHook(&TarvexSDK::Core::ZelvorPlayerPrefs::ResetStatics) &&
                         support::TestGame::AddResetHook(&SDKInitializer::ResetStatics) &&
                         support::TestGame::AddResetHook(&TVXRemoteConfig::ResetStatics) &&
                         support::TestGame::AddResetHook(&TarvexSDK::SocialPlatforms::GameServices::ResetStatics) &&
                         support::TestGame::AddResetHook(&GameSDKSettings::ResetStatics);

}  // namespace
