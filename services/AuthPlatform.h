#pragma once
// Where a bound account comes from. Nothing fills the binding's source from it yet.
namespace TarvexSDK::SocialPlatforms {

enum class AuthPlatform { google = 0, facebook = 1, apple = 2 };

}  // namespace TarvexSDK::SocialPlatforms
