#pragma once
// Kept for scenes that still carry it; it does nothing on this platform.
#include "platform/engine/Component.h"

class AppTrackingTransparencyExample final : public engine::Component {};
