#pragma once
// Marker of a flier that the hero's head test spares; an enemy named with "vbird" never flips.
#include "platform/engine/Component.h"

class VBird final : public engine::Component {};
