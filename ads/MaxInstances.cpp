/*
 * Tells whether a source code names this network, and logs each answer.
 */
#include "ads/MaxInstances.h"

#include "platform/engine/Debug.h"

bool MaxInstances::ValidateNetwork(std::string_view sourceCode) const {
  const bool same = SameNetwork(sourceCode, SOURCE);
  engine::Debug::Log("{} validate {}: {}", SOURCE, sourceCode, same);
  return same;
}
