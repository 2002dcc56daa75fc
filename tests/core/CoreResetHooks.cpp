// The process-wide state of core/ goes back to a fresh process's before and after every test.
#include "core/BGSounds.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/SingletonRegistry.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/TrustedClock.h"
#include "tests/support/TestGame.h"

namespace {

void ResetSavedProgressState() {
  GameDataController::ResetStatics();
  SoundBase::ResetStatics();
  BGSounds::ResetStatics();
  SoundManager::ResetStatics();
  // Timers are tested with shifted clocks and zones; nothing may leak into the next test.
  engine::DeviceClock::Reset();
  engine::TrustedClock::Reset();
}

const bool kRegistered = support::TestGame::AddResetHook(&GameData::ResetStatics) &&
                         support::TestGame::AddResetHook(&SingletonRegistry::ResetAll) &&
                         support::TestGame::AddResetHook(&ResetSavedProgressState);

}  // namespace
