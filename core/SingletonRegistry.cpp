/*
 * Keeps one process-wide list of reset callbacks, which the singleton templates fill on first use
 * and ResetAll runs, and turns type_info into readable names. The list and its mutex are
 * function-local statics, so they exist by the first registration, even one made during static
 * initialisation.
 */
#include "core/SingletonRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void SingletonRegistry::AddReset(void (*reset)()) {
  if (!reset) return;
  std::lock_guard guard(Lock());
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingletonRegistry::ResetAll() {
  // The callbacks run from a copy with the lock released: this mutex is not recursive, so a reset
  // that called AddReset would otherwise deadlock.
  std::vector<void (*)()> resets;
  {
    std::lock_guard guard(Lock());
    resets = Resets();
  }
  for (auto reset : resets) reset();
}

std::string SingletonRegistry::FullTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the free deleter.
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string SingletonRegistry::ShortTypeName(const std::type_info& type) {
  std::string name = FullTypeName(type);
  // Arguments are cut first because they may contain "::" themselves: "a::Box<b::Item>" becomes
  // "a::Box", then "Box".
  if (std::size_t open = name.find('<'); open != std::string::npos) name.erase(open);
  if (std::size_t colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}
