#pragma once
// A list of integers that data can fill.
#include <vector>

#include "platform/engine/Fields.h"

namespace ZelvorUtils {

struct SerializableInts {
  std::vector<int> Values;

  void Fields(engine::FieldVisitor& f) { f("Values", Values); }
};

}  // namespace ZelvorUtils
