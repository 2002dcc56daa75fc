#pragma once
// A developers' marker for coins; it does nothing. No shipped scene holds it.
#include "platform/engine/Component.h"

class CoinTest final : public engine::Component {};
