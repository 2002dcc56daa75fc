#pragma once
// Starts the web services (registration or the audience rules) at its first frame, for a scene
// that wants them up whatever ran before it. Calling again once they are up does nothing.
#include "platform/engine/Component.h"

namespace TarvexSDK::SocialPlatforms {

class ServicesInit final : public engine::Component {
 public:
  void Start() override;
};

}  // namespace TarvexSDK::SocialPlatforms
