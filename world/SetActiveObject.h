#pragma once
// A marker component without behaviour, kept so scene data that names it still loads.
#include "platform/engine/Component.h"

class SetActiveObject final : public engine::Component {};
