/*
 * Adds the score again on each call; repeats are not filtered.
 */
#include "hero/ScoreObject.h"

#include "core/GameData.h"

void ScoreObject::SetScore() { GameData::scores += score; }
