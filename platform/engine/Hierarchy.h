#pragma once
// Parent and sibling changes anywhere in the run, counted, so a system that lays out trees
// (the interface) can tell cheaply that no object moved in the hierarchy since it last looked.
#include <cstdint>

namespace engine::hierarchy {

std::uint64_t Changes();
void Changed();

}  // namespace engine::hierarchy
