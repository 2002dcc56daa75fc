/*
 * Forwards both calls as static calls on the plug-in class and keeps no state here.
 */
#include "services/LocalPushManager.h"

#include <string>

#include "platform/sdk/NativeClasses.h"

void LocalPushManager::updateLastOpen() { sdk::NativeClasses::CallStatic(kClassName, "updateLastOpened"); }

void LocalPushManager::UpdatePushConfig(std::int64_t pushTime, std::string_view pushText, std::int64_t timeFromOpen,
                                        std::int64_t pushInterval) {
  // The values travel as a list without names, so their order must stay as it is.
  sdk::NativeClasses::CallStatic(kClassName, "updateConfig",
                                 {pushTime, std::string(pushText), timeFromOpen, pushInterval});
}
