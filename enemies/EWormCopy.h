#pragma once
// The worm dropped by the flying turtle; the classic enemy leaves its physics layer alone.
#include "platform/engine/Component.h"

class EWormCopy final : public engine::Component {};
