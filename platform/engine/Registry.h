#pragma once
// Component types by name, so scene data can name them, with their execution order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type{typeid(void)};
  int executionOrder = 0;
  std::function<std::unique_ptr<Component>()> make;
};

class ComponentRegistry final {
 public:
  static ComponentRegistry& Instance();

  // Registering a type again updates its order; lower orders run first among equals.
  template <class T>
  void Register(std::string name, int executionOrder = 0) {
    ComponentType t;
    t.name = std::move(name);
    t.type = std::type_index(typeid(T));
    t.executionOrder = executionOrder;
    t.make = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
    Add(std::move(t));
  }
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  int ExecutionOrder(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  void Add(ComponentType t);
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, ComponentType*> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine
