#pragma once
// Scenes and templates as JSON, and copies of templates and of live objects.
//
// A template file is one node; a scene file is {"objects": [node, ...]}. A node:
//
//   {"name": "Hero", "tag": "Player", "layer": 8, "active": true, "id": 12,
//    "transform": {"position": [0, 1, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1]},
//    "components": [{"type": "Mover", "enabled": true, "speed": 2.5, "target": {"ref": "Level/Goal"}}],
//    "fields": {"speed": 3},
//    "children": [...]}
//
// Every key is optional (name "GameObject", tag "Untagged", layer 0, active true). "layer" is a
// number or a layer name. "id" names the node for {"id": ...} references (level maps use the map's
// object ids). A template instance adds {"template": "Prefabs/Enemies/Walker"}: its transform keys,
// tag, layer, active and name override the template root's; a listed component whose type the root
// already has patches that component (the n-th entry of a type patches the n-th such component),
// other types are added; "fields" sets a field on the first component of the node that declares
// it; children are appended. References are object paths from the top of the same file
// ("Level/Goal"); inside a template they are paths within the template file. When siblings share
// a name, a path finds the first of them; give the others a node "id" to refer to them.
//
// Errors name the file and the object path and never stop the load: a bad node is skipped or
// built in part.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

// A parsed template, cached by Resources.
struct Template {
  std::string path;     // resource path, "Prefabs/Enemies/Walker"
  std::string file;     // the file it came from, for errors: "Prefabs/Enemies/Walker.json"
  nlohmann::json root;  // one node
};

// Registers the engine's own data components (TileGrid); the loaders call it, so it is only
// needed before AddComponent by name of one of them.
void RegisterDataComponents();

// Builds an array of nodes (or one node) into the current scene, or under `parent`, inside one
// batch: creation calls come once every field and reference is in place. Returns the built roots.
std::vector<GameObject*> BuildObjects(const nlohmann::json& nodes, const std::string& fileLabel,
                                      Transform* parent = nullptr);

// Loads a scene file ({"objects": [...]}) by resource path and builds it.
std::vector<GameObject*> LoadSceneFile(const std::string& resourcePath, Transform* parent = nullptr);
// Registers a scene built from a scene file; the file is read when the scene builds.
// An empty path means "Scenes/<sceneName>".
void RegisterSceneFile(const std::string& sceneName, const std::string& resourcePath = {});

// Copies of a template: the copy has the template's name. Creation and enable run inside the call,
// the first frame comes later. With a parent the template's own placement is local to it; with a
// position and rotation those are world values.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
// nullptr and a logged error when the template is missing.
GameObject* Instantiate(const std::shared_ptr<const Template>& t, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<const Template>& t, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// Copy of a live object: its whole subtree, keeping its name, with every component's editor fields.
// References into the copied subtree point to the copies; references outside stay as they are.
// Run state that is not an editor field starts at its default. Without a parent the copy is a root
// at the original's world position and rotation; with one, the original's local placement is kept
// under it. Components of unregistered types are left out (an error says which).
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace scenedetail {
// The copy's component that matches `original` (same type, same rank among its type).
Component* MatchingComponent(const Component* original, GameObject* copy);
}  // namespace scenedetail

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent, Transform* parent = nullptr) {
  if (!originalComponent) return nullptr;
  GameObject* copy = Instantiate(originalComponent->gameObject(), parent);
  return dynamic_cast<T*>(scenedetail::MatchingComponent(originalComponent, copy));
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T* originalComponent, Vector3 position, Quaternion rotation,
                                                        Transform* parent = nullptr) {
  if (!originalComponent) return nullptr;
  GameObject* copy = Instantiate(originalComponent->gameObject(), position, rotation, parent);
  return dynamic_cast<T*>(scenedetail::MatchingComponent(originalComponent, copy));
}

}  // namespace engine
