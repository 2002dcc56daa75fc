// The ad subsystem's process-wide state goes back to a fresh process's before and after every test.
#include "ads/AdsController.h"
#include "services/ZelvorPlayerPrefs.h"
#include "tests/support/TestGame.h"
#include "world/GameController.h"

namespace {

const bool kRegistered = support::TestGame::AddResetHook([] {
  AdsController::ResetStatics();
  GameController::ResetStatics();
  TarvexSDK::Core::ZelvorPlayerPrefs::loadAudienceData = nullptr;
});

}  // namespace
