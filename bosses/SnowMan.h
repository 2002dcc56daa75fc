#pragma once
// The snowman minion that a landing icicle of the snow king's arena leaves behind.
#include "enemies/EnemyBase.h"

class SnowMan final : public EnemyBase {};
