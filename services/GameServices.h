#pragma once
// Registration of the install with the maker's web service (least form: it only logs).
#include "core/Singleton.h"

namespace TarvexSDK::SocialPlatforms {

class GameServices final : public Singleton<GameServices> {
 public:
  void Initialize();
};

}  // namespace TarvexSDK::SocialPlatforms
