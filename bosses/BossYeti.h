#pragma once
// The yeti boss; its body parts are child objects, so the hero finds it on a touched part's parent.
#include "bosses/BossBase.h"

class BossYeti final : public BossBase {};
