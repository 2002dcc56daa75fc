#pragma once
// A component that scene data may still name; it has no behaviour.
#include "platform/engine/Component.h"

class CountDownTimer final : public engine::Component {};
