#pragma once
// What the singleton bases share: the type names they use and the resets of every type that has
// been used in the run, so tests can start each case from a fresh process state.
#include <string>
#include <typeinfo>

class SingletonRegistry final {
 public:
  SingletonRegistry() = delete;

  // Once per type; adding the same reset again is ignored.
  static void AddReset(void (*reset)());
  // Every type back to no instance (and, for scene singletons, not quitting).
  static void ResetAll();

  // "TarvexSDK::Core::GameServices": the type's full name, namespaces included.
  static std::string FullTypeName(const std::type_info& type);
  // "GameServices": without namespaces or template arguments.
  static std::string ShortTypeName(const std::type_info& type);
};
