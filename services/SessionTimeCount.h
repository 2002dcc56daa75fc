#pragma once
// Kept for scenes that still carry it; it does nothing.
#include "platform/engine/Component.h"

class SessionTimeCount final : public engine::Component {};
