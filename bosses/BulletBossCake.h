#pragma once
// Marks the cake boss's own cake template, so it can be told from the catapult's.
#include "platform/engine/Component.h"

class BulletBossCake final : public engine::Component {};
