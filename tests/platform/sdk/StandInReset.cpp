// Every test starts and ends with fresh stand-ins, whichever suite it is in.
#include "platform/sdk/StandIns.h"
#include "tests/support/TestGame.h"

namespace {
[[maybe_unused]] const bool registered = support::TestGame::AddResetHook([] { sdk::StandIns::ResetAll(); });
}  // namespace
