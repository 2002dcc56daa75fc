#pragma once
// Marks a ceiling spike of the stone boss's arena; the boss drives the spikes itself.
#include "platform/engine/Component.h"

class TrapBossStone final : public engine::Component {};
