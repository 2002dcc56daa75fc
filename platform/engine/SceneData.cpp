/*
 * Builds trees of live objects from JSON nodes, from cached templates and from other live objects.
 * JSON goes through BuildNode, which makes one object, applies its keys and recurses into its
 * children; a node with a template detours through BuildTemplate, which runs BuildNode again under
 * a LoadContext of its own. CopyLive uses no nodes: it writes the original's component fields out
 * and reads them into new components. Both routes fill a LoadContext while building and resolve
 * references only once the tree stands, so a reference may name an object built later. A Batch
 * stays open around all of this.
 */
#include "platform/engine/SceneData.h"

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TileGrid.h"

namespace engine {

using nlohmann::json;

namespace {

// A key outside this list is reported, but the node is still built. A new node key has to be added
// here as well as handled in BuildNode.
constexpr std::array<std::string_view, 10> kNodeKeys = {"name",       "tag",      "layer", "active", "transform",
                                                        "components", "children", "id",    "fields", "template"};
// The chain holds one path per template still being built, so sixteen can be open inside each
// other and a seventeenth is refused.
constexpr std::size_t kMaxTemplateDepth = 16;

// Everything a load or a copy makes gets its creation calls at the end, all fields in place.
class Batch final {
 public:
  Batch() { Engine::Get().BeginBatch(); }
  // Ending in the destructor pairs it with BeginBatch on early returns and exceptions too.
  ~Batch() { Engine::Get().EndBatch(); }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

// Points errors at one object for as long as it is being built.
class PathScope final {
 public:
  // Moves the outer path into saved_ before the new one takes its place. The field path is only
  // cleared, not saved, because it has meaning just while a single field is being read.
  PathScope(LoadContext& ctx, std::string path) : ctx_(ctx), saved_(std::move(ctx.objectPath)) {
    ctx_.objectPath = std::move(path);
    ctx_.fieldPath.clear();
  }
  // Scopes have to end in reverse order of creation, or an outer object's errors would carry an
  // inner object's path.
  ~PathScope() {
    ctx_.objectPath = std::move(saved_);
    ctx_.fieldPath.clear();
  }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

 private:
  LoadContext& ctx_;
  std::string saved_;
};

// ("", "Level") gives "Level" and ("Level", "Goal") gives "Level/Goal", so root paths have no
// leading slash.
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// "Prefabs/Enemies/Walker" gives "Walker"; a path without a slash comes back whole.
std::string BaseName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void Rename(GameObject* go, const std::string& name) {
  go->name = name;
  for (const auto& c : go->Components()) c->name = name;  // components log under their object's name
}

// Enters a finished template instance into the outer file's paths. The template's own context knew
// these objects only by paths within the template, so without this step the outer file could not
// refer to anything below the instance's root.
void RegisterTree(LoadContext& ctx, GameObject* go, const std::string& path) {
  ctx.AddPath(path, go);
  for (Transform* child : go->transform()->Children()) {
    RegisterTree(ctx, child->gameObject(), path + "/" + child->gameObject()->name);
  }
}

// Counts n down from zero-based; destroyed components don't count. With two live components of the
// type and n = 1, the first lowers n to 0 and the second is returned. Too large an n gives
// nullptr.
Component* NthComponentOfType(GameObject* go, std::string_view type, int n) {
  for (const auto& c : go->Components()) {
    if (c->IsDestroyed() || c->TypeName() != type) continue;
    if (n-- == 0) return c.get();
  }
  return nullptr;
}

// Declared ahead because the calls form a cycle: BuildNode, BuildTemplateInstance, BuildTemplate,
// BuildNode.
GameObject* BuildNode(const json& node, Transform* parent, const std::string& parentPath, LoadContext& ctx,
                      const std::string& defaultName);

// The separate context makes errors name the template's file and keeps its references within the
// template. They are resolved before returning, so whatever the outer node changes afterwards is
// read and resolved in the outer context.
GameObject* BuildTemplate(const Template& t, Transform* parent, const std::vector<std::string>& chain) {
  LoadContext inner(t.file.empty() ? t.path : t.file);
  inner.templateChain = chain;
  inner.templateChain.push_back(t.path);
  // A root without a name takes the last segment of the template's path.
  GameObject* go = BuildNode(t.root, parent, "", inner, t.path.empty() ? "GameObject" : BaseName(t.path));
  inner.ResolveReferences();
  return go;
}

// On nullptr the caller drops the whole node, its children included.
GameObject* BuildTemplateInstance(const std::string& path, const json& node, Transform* parent, LoadContext& ctx) {
  const std::string idNote = node.contains("id") ? " (node id " + LoadContext::IdKey(node["id"]) + ")" : "";
  // If A contains B and B contains A, the chain is [A, B] when A comes up again, and the build
  // stops there. Each nested build extends its own copy of the chain, so the same template may
  // appear twice side by side.
  if (std::find(ctx.templateChain.begin(), ctx.templateChain.end(), path) != ctx.templateChain.end()) {
    ctx.Error("template '" + path + "' includes itself" + idNote);
    return nullptr;
  }
  if (ctx.templateChain.size() >= kMaxTemplateDepth) {
    ctx.Error("templates nest too deep at '" + path + "'" + idNote);
    return nullptr;
  }
  std::shared_ptr<const Template> t = Resources::LoadTemplate(path);
  if (!t) {
    ctx.Error("template '" + path + "' couldn't be loaded" + idNote + "; the object is left out");
    return nullptr;
  }
  // The local shared pointer keeps the template's JSON alive for the whole recursive build.
  return BuildTemplate(*t, parent, ctx.templateChain);
}

// Keys that are absent leave the current value alone, which on a template instance is the one the
// template set.
void ApplyTransform(const json& t, GameObject* go, LoadContext& ctx) {
  if (!t.is_object()) {
    ctx.Error(std::string("\"transform\" must be an object, got ") + t.type_name());
    return;
  }
  Transform* tr = go->transform();
  for (const auto& [key, value] : t.items()) {
    ctx.fieldPath = "transform." + key;
    if (key == "position") {
      FieldCodec<decltype(tr->localPosition)>::Read(value, tr->localPosition, ctx);
    } else if (key == "rotation") {
      FieldCodec<decltype(tr->localRotation)>::Read(value, tr->localRotation, ctx);
    } else if (key == "scale") {
      FieldCodec<decltype(tr->localScale)>::Read(value, tr->localScale, ctx);
    } else {
      // Back to the plain prefix, since the message already quotes the unknown key.
      ctx.fieldPath = "transform";
      ctx.Error("unknown key '" + key + "'");
    }
  }
  ctx.fieldPath.clear();
}

// Absent or malformed keys keep the object's present value. On an instance this runs after the
// template is built, so the node's values win.
void ApplyObjectKeys(const json& node, GameObject* go, LoadContext& ctx) {
  if (auto it = node.find("tag"); it != node.end()) {
    if (it->is_string()) {
      go->tag = it->get<std::string>();
    } else {
      ctx.Error(std::string("\"tag\" must be a string, got ") + it->type_name());
    }
  }
  if (auto it = node.find("layer"); it != node.end()) {
    // -1 stands for "no valid layer yet". The number 40 fails the range test and isn't a string,
    // so it stays -1, the error is logged and the object keeps its layer.
    int layer = -1;
    if (auto number = fielddetail::IntIn(*it, 0, 31)) {
      layer = static_cast<int>(*number);
    } else if (it->is_string()) {
      layer = LayerMask::NameToLayer(it->get<std::string>());
    }
    if (layer >= 0) {
      go->layer = layer;
    } else {
      ctx.Error("\"layer\" " + it->dump() + " is neither a layer number 0..31 nor a layer name");
    }
  }
  if (auto it = node.find("active"); it != node.end()) {
    if (it->is_boolean()) {
      go->SetActive(it->get<bool>());
    } else {
      ctx.Error(std::string("\"active\" must be true or false, got ") + it->type_name());
    }
  }
  if (auto it = node.find("transform"); it != node.end()) ApplyTransform(*it, go, ctx);
}

// `patch`: on a template instance an entry first patches the component of that type that the
// template already has (the n-th entry of a type the n-th such component).
void ApplyComponents(const json& list, GameObject* go, bool patch, LoadContext& ctx) {
  if (!list.is_array()) {
    ctx.Error(std::string("\"components\" must be an array, got ") + list.type_name());
    return;
  }
  // Entries seen so far per type. If the template has one "Mover" and the node lists three, they
  // ask for n = 0, 1 and 2: the first patches and the others are added. Counting misses as well
  // keeps the third entry from patching the component the second one just added.
  std::unordered_map<std::string, int> patched;
  for (const json& entry : list) {
    if (!entry.is_object()) {
      ctx.Error(std::string("a component entry must be an object, got ") + entry.type_name());
      continue;
    }
    auto typeIt = entry.find("type");
    if (typeIt == entry.end() || !typeIt->is_string()) {
      ctx.Error("a component entry needs a \"type\": " + entry.dump());
      continue;
    }
    const std::string type = typeIt->get<std::string>();
    Component* c = patch ? NthComponentOfType(go, type, patched[type]++) : nullptr;
    if (!c) {
      const ComponentType* registered = ComponentRegistry::Instance().Find(type);
      if (!registered) {
        ctx.Error("unknown component type '" + type + "'");
        continue;
      }
      c = Engine::Get().AttachComponent(go, registered->make());
      if (!c) continue;
    }
    if (auto it = entry.find("enabled"); it != entry.end()) {
      if (it->is_boolean()) {
        c->SetEnabled(it->get<bool>());
      } else {
        ctx.fieldPath = type + ".enabled";
        ctx.Error(std::string("expected true or false, got ") + it->type_name());
        ctx.fieldPath.clear();
      }
    }
    // The two listed keys share the entry with the component's fields but are handled here, not by
    // the component.
    ReadFields(*c, entry, ctx, type, {"type", "enabled"});
  }
}

// {"speed": 3}: each field goes to the first component of the object that declares it.
void ApplyLooseFields(const json& fields, GameObject* go, LoadContext& ctx) {
  if (!fields.is_object()) {
    ctx.Error(std::string("\"fields\" must be an object, got ") + fields.type_name());
    return;
  }
  for (const auto& [key, value] : fields.items()) {
    Component* target = nullptr;
    for (const auto& c : go->Components()) {
      // The transform is passed over; its values are set through the "transform" key.
      if (c->IsDestroyed() || c.get() == go->transform()) continue;
      std::vector<std::string> names = FieldNames(*c);
      if (std::find(names.begin(), names.end(), key) != names.end()) {
        target = c.get();
        break;
      }
    }
    if (!target) {
      ctx.Error("no component declares field '" + key + "'");
      continue;
    }
    // Wraps the pair as a one-key object, {"speed": 3}, so it takes the same path as a component
    // entry.
    ReadFields(*target, json{{key, value}}, ctx, target->TypeName());
  }
}

// Returns nullptr when the node isn't an object or its template can't be built; other errors are
// logged and the rest of the node is still applied. The order matters: the object exists and has
// its path before its keys are read, components come before loose fields, and children come last.
GameObject* BuildNode(const json& node, Transform* parent, const std::string& parentPath, LoadContext& ctx,
                      const std::string& defaultName) {
  if (!node.is_object()) {
    // The node has no name to report, so the error points at its parent.
    PathScope scope(ctx, parentPath);
    ctx.Error(std::string("an object node must be a JSON object, got ") + node.type_name());
    return nullptr;
  }
  std::string name = defaultName;
  bool named = false;
  if (auto it = node.find("name"); it != node.end()) {
    if (it->is_string()) {
      name = it->get<std::string>();
      named = true;
    } else {
      // A short-lived scope under the default name; it closes before the node's real scope opens
      // below.
      PathScope scope(ctx, JoinPath(parentPath, name));
      ctx.Error(std::string("\"name\" must be a string, got ") + it->type_name());
    }
  }
  std::string path = JoinPath(parentPath, name);
  PathScope scope(ctx, path);
  for (const auto& item : node.items()) {
    if (std::find(kNodeKeys.begin(), kNodeKeys.end(), item.key()) == kNodeKeys.end()) {
      ctx.Error("unknown key '" + item.key() + "'");
    }
  }

  GameObject* go = nullptr;
  const bool instance = node.contains("template");
  if (instance) {
    const json& templatePath = node["template"];
    if (!templatePath.is_string()) {
      ctx.Error("\"template\" must be a resource path; the object is left out");
      return nullptr;
    }
    go = BuildTemplateInstance(templatePath.get<std::string>(), node, parent, ctx);
    if (!go) return nullptr;
    // An unnamed instance keeps the name of the template's root. That name is known only now, so
    // the path and the context's error path are recomputed before RegisterTree derives the
    // descendants' paths from them.
    if (named) {
      Rename(go, name);
    } else {
      path = JoinPath(parentPath, go->name);
      ctx.objectPath = path;
    }
    RegisterTree(ctx, go, path);
  } else {
    go = Engine::Get().CreateGameObject(name, parent);
    ctx.AddPath(path, go);
  }

  if (auto it = node.find("id"); it != node.end()) {
    if (it->is_string() || it->is_number_integer()) {
      // On an instance the id stands for the root of the built template.
      ctx.AddId(LoadContext::IdKey(*it), go);
    } else {
      ctx.Error("\"id\" must be a string or an integer");
    }
  }
  ApplyObjectKeys(node, go, ctx);
  if (auto it = node.find("components"); it != node.end()) ApplyComponents(*it, go, instance, ctx);
  if (auto it = node.find("fields"); it != node.end()) ApplyLooseFields(*it, go, ctx);
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      ctx.Error(std::string("\"children\" must be an array, got ") + it->type_name());
    } else {
      // Children share this context, so references can cross between branches. A child that fails
      // is skipped and its siblings are still built.
      for (const json& child : *it) BuildNode(child, go->transform(), path, ctx, "GameObject");
    }
  }
  return go;
}

// A null position or rotation keeps the template's own placement. If the build throws, go stays
// null, the error is logged and nullptr is returned.
GameObject* InstantiateTemplate(const Template& t, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
  // Component types are looked up by name during the build, so they must be registered first.
  RegisterDataComponents();
  if (parent && parent->IsDestroyed()) parent = nullptr;
  Batch batch;
  GameObject* go = nullptr;
  try {
    go = BuildTemplate(t, parent, {});
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("{}: copy failed: {}", t.file.empty() ? t.path : t.file, e.what()));
  }
  // Set while the batch is still open, so creation calls already see the final placement.
  if (go && position) go->transform()->SetPosition(*position);
  if (go && rotation) go->transform()->SetRotation(*rotation);
  return go;
}

// Preorder: a parent always precedes its children, which CopyLive relies on. A destroyed child is
// left out with everything below it.
void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->Children()) {
    if (!child->IsDestroyed()) CollectTree(child->gameObject(), out);
  }
}

// Works in two passes: read all component data from the originals, then create the copies and fill
// them. Placement and references are finished before the batch closes on return.
GameObject* CopyLive(GameObject* original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
  if (!original || original->IsDestroyed()) {
    Debug::LogError("a missing or destroyed object can't be copied");
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) parent = nullptr;
  RegisterDataComponents();

  // Everything is read from the originals before the first copy exists, so a copy placed under its
  // own original isn't copied again.
  std::vector<GameObject*> originals;
  CollectTree(original, originals);
  WriteContext writer(WriteContext::Purpose::Copy);
  // The writer must know the whole subtree before any field is written, to tell references inside
  // it from references outside.
  writer.AddTree(original);
  struct ComponentData {
    const ComponentType* type = nullptr;
    bool enabled = true;
    json fields;
  };
  // data[i] belongs to originals[i], as do copies[i] and paths[i] below.
  std::vector<std::vector<ComponentData>> data(originals.size());
  for (std::size_t i = 0; i < originals.size(); ++i) {
    for (const auto& c : originals[i]->Components()) {
      if (c->IsDestroyed() || c.get() == originals[i]->transform()) continue;
      Component& ref = *c;
      // Looks up the dynamic type of the component, not its name.
      const ComponentType* type = ComponentRegistry::Instance().Find(std::type_index(typeid(ref)));
      if (!type) {
        Debug::LogError(fmt::format("copy of '{}': component '{}' on '{}' isn't registered and is left out",
                                    original->name, c->TypeName(), originals[i]->name));
        continue;
      }
      data[i].push_back({type, c->enabled(), WriteFields(*c, writer)});
    }
  }

  LoadContext ctx("copy of '" + original->name + "'");
  // Hands over the outside objects the writer met, so the written fields can refer to them again.
  ctx.SetExternals(writer.externals());
  Batch batch;
  std::unordered_map<const GameObject*, std::size_t> indexOf;
  std::vector<GameObject*> copies(originals.size(), nullptr);
  std::vector<std::string> paths(originals.size());
  for (std::size_t i = 0; i < originals.size(); ++i) {
    GameObject* from = originals[i];
    indexOf[from] = i;
    Transform* under = parent;
    std::string parentPath;
    if (i > 0) {  // preorder: the parent's copy exists already
      // For originals [A, B, C] with C under B, i = 2 finds p = 1 and C's copy goes under
      // copies[1].
      const std::size_t p = indexOf.at(from->transform()->parent()->gameObject());
      under = copies[p]->transform();
      parentPath = paths[p];
    }
    GameObject* copy = Engine::Get().CreateGameObject(from->name, under);
    paths[i] = JoinPath(parentPath, from->name);
    copies[i] = copy;
    ctx.AddNode(copy);
    copy->tag = from->tag;
    copy->layer = from->layer;
    copy->transform()->localPosition = from->transform()->localPosition;
    copy->transform()->localRotation = from->transform()->localRotation;
    copy->transform()->localScale = from->transform()->localScale;
    if (!from->activeSelf()) copy->SetActive(false);
    // A copy without a parent becomes a root, so the local values set above would lose the old
    // parent's share. An original at local x = 1 under an unrotated, unscaled parent at x = 10
    // needs 11 here. Only position and rotation are converted; the scale stays local.
    if (i == 0 && !parent) {
      copy->transform()->localPosition = from->transform()->position();
      copy->transform()->localRotation = from->transform()->rotation();
    }
    PathScope scope(ctx, paths[i]);
    for (const ComponentData& d : data[i]) {
      Component* c = Engine::Get().AttachComponent(copy, d.type->make());
      if (!c) continue;
      if (!d.enabled) c->SetEnabled(false);
      ReadFields(*c, d.fields, ctx, d.type->name);
    }
  }
  GameObject* root = copies.front();
  if (position) root->transform()->SetPosition(*position);
  if (rotation) root->transform()->SetRotation(*rotation);
  // Waits until every copy exists, since a field may refer to an object later in the list.
  ctx.ResolveReferences();
  return root;
}

}  // namespace

void RegisterDataComponents() {
  // Every build entry point calls this, possibly many times; the flag makes the registration
  // happen once.
  static std::once_flag once;
  std::call_once(once, [] { ComponentRegistry::Instance().Register<TileGrid>(TileGrid::kTypeName); });
}

// Anything but an array or an object gives an empty result before a batch is opened. An exception
// stops the remaining nodes, but roots already finished are still returned.
std::vector<GameObject*> BuildObjects(const json& nodes, const std::string& fileLabel, Transform* parent) {
  RegisterDataComponents();
  std::vector<GameObject*> roots;
  LoadContext ctx(fileLabel);
  if (!nodes.is_array() && !nodes.is_object()) {
    ctx.Error(std::string("expected an array of object nodes, got ") + nodes.type_name());
    return roots;
  }
  if (parent && parent->IsDestroyed()) parent = nullptr;
  Batch batch;
  try {
    if (nodes.is_object()) {
      if (GameObject* go = BuildNode(nodes, parent, "", ctx, "GameObject")) roots.push_back(go);
    } else {
      for (const json& node : nodes) {
        if (GameObject* go = BuildNode(node, parent, "", ctx, "GameObject")) roots.push_back(go);
      }
    }
    // One context serves all the roots, so they can refer to each other whatever their order.
    ctx.ResolveReferences();
  } catch (const std::exception& e) {
    ctx.Error(std::string("load failed: ") + e.what());
  }
  return roots;
}

std::vector<GameObject*> LoadSceneFile(const std::string& resourcePath, Transform* parent) {
  std::string label;
  std::shared_ptr<const json> file = Resources::LoadJsonShared(resourcePath, &label);
  if (!file) return {};
  // The checks run left to right; at() would throw if the key were missing.
  if (!file->is_object() || !file->contains("objects") || !file->at("objects").is_array()) {
    Debug::LogError(fmt::format("{}: a scene file is {{\"objects\": [...]}}", label));
    return {};
  }
  for (const auto& item : file->items()) {
    // An unknown top-level key is logged and the scene is built all the same.
    if (item.key() != "objects") Debug::LogError(fmt::format("{}: unknown key '{}'", label, item.key()));
  }
  return BuildObjects(file->at("objects"), label, parent);
}

void RegisterSceneFile(const std::string& sceneName, const std::string& resourcePath) {
  std::string path = resourcePath.empty() ? "Scenes/" + sceneName : resourcePath;
  // The path is captured by value because the callback runs after this function has returned.
  // "Level1" with no path loads "Scenes/Level1".
  Engine::Get().RegisterScene(sceneName, [path] { LoadSceneFile(path); });
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  return InstantiateTemplate(t, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  // The addresses of the by-value parameters stay valid for the whole call, and being non-null
  // they mark the placement as given.
  return InstantiateTemplate(t, parent, &position, &rotation);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& t, Transform* parent) {
  if (!t) {
    Debug::LogError("a missing template can't be copied");
    return nullptr;
  }
  return InstantiateTemplate(*t, parent, nullptr, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<const Template>& t, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  if (!t) {
    Debug::LogError("a missing template can't be copied");
    return nullptr;
  }
  return InstantiateTemplate(*t, parent, &position, &rotation);
}

GameObject* Instantiate(const TemplateRef& t, Transform* parent) {
  std::shared_ptr<const Template> loaded = t.Load();  // logs why when it fails
  // The local shared pointer holds the template until the copy is done.
  return loaded ? InstantiateTemplate(*loaded, parent, nullptr, nullptr) : nullptr;
}

GameObject* Instantiate(const TemplateRef& t, Vector3 position, Quaternion rotation, Transform* parent) {
  std::shared_ptr<const Template> loaded = t.Load();
  return loaded ? InstantiateTemplate(*loaded, parent, &position, &rotation) : nullptr;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
  return CopyLive(original, parent, nullptr, nullptr);
}

GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  return CopyLive(original, parent, &position, &rotation);
}

namespace scenedetail {

// Finds the counterpart by exact type and rank. For the second of two "Mover" components rank is
// 1; in the copy the first match lowers it to 0 and the second is returned. CopyLive leaves out
// unregistered types as a whole, so a gap there gives nullptr without shifting the ranks of other
// types.
Component* MatchingComponent(const Component* original, GameObject* copy) {
  if (!original || !copy) return nullptr;
  if (dynamic_cast<const Transform*>(original)) return copy->transform();
  const Component& o = *original;
  const std::type_info& type = typeid(o);
  int rank = 0;
  for (const auto& c : original->gameObject()->Components()) {
    if (c.get() == original) break;
    const Component& ref = *c;
    if (!c->IsDestroyed() && typeid(ref) == type) ++rank;
  }
  for (const auto& c : copy->Components()) {
    const Component& ref = *c;
    // rank drops only on a live component of the right type, because the earlier conditions
    // short-circuit.
    if (!c->IsDestroyed() && typeid(ref) == type && rank-- == 0) return c.get();
  }
  return nullptr;
}

}  // namespace scenedetail

}  // namespace engine
