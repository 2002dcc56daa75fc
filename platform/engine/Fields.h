#pragma once
// Editor fields. A component lists its data members once:
//
//   void Fields(FieldVisitor& f) override { f("speed", speed); f("target", target); }
//
// and the same list reads scene data (Read), writes dumps and carries values into copies (Write),
// and tells which names a component has (List). Each member type goes through FieldCodec<T>;
// a subsystem adds its own types by specialising FieldCodec in its own header:
//
//   template <> struct FieldCodec<Sprite> {
//     static bool Read(const nlohmann::json& j, Sprite& value, LoadContext& ctx);  // false after ctx.Error
//     static nlohmann::json Write(const Sprite& value, WriteContext& ctx);
//   };
//
// A codec assigns the member only when the whole value is good, so a bad value leaves the default.
//
// JSON forms: numbers, bools and strings as themselves; enums as their integer (or a name when
// EnumNames<E> is specialised); Vector2 [x,y]; Vector3 [x,y,z] or [x,y]; Quaternion as Euler
// degrees [x,y,z] (a lone number is a turn about z; four numbers are x,y,z,w as written by copies);
// Color [r,g,b,a] (0..1, a optional) or "#RRGGBB"/"#RRGGBBAA"; LayerMask an int, a layer name or an
// array of names; object and component references {"ref": "Root/Child", "component": "Type",
// "index": 0} or {"id": 12} (a node's "id" in the same file), null for none; TemplateRef a resource
// path; std::vector as an array; std::map<std::string, T> as an object.
#include <any>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tracked.h"

namespace engine {

struct Template;

// A template by resource path ("Prefabs/Enemies/Walker"), as a field holds it.
struct TemplateRef {
  std::string path;

  TemplateRef() = default;
  TemplateRef(std::string resourcePath) : path(std::move(resourcePath)) {}  // NOLINT
  TemplateRef(const char* resourcePath) : path(resourcePath ? resourcePath : "") {}  // NOLINT
  // nullptr (and a logged error) when empty or when the template can't be loaded.
  std::shared_ptr<const Template> Load() const;
  bool empty() const { return path.empty(); }
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

// State of one file being loaded: where errors point, the objects by path and id, and the
// references waiting for the whole tree to exist.
class LoadContext final {
 public:
  // Sets a handle once its object is known; returns an error text, empty on success.
  using Assign = std::function<std::string(GameObject* target, const std::string& component, int index)>;

  explicit LoadContext(std::string fileLabel);
  LoadContext(const LoadContext&) = delete;
  LoadContext& operator=(const LoadContext&) = delete;

  const std::string& file() const { return file_; }
  // Logs "<file>: <objectPath>: <fieldPath>: <message>" (empty parts left out).
  void Error(std::string_view message);
  int ErrorCount() const { return errors_; }

  // Where the next error points; the builder and the codecs keep these up to date.
  std::string objectPath;
  std::string fieldPath;

  // Queues {"ref": path} / {"id": x} / {"node": i} with optional "component" and "index".
  // False (error reported) when the value is not a reference.
  bool QueueReference(const nlohmann::json& value, Assign assign);
  // Codecs that read into a temporary drop what they queued when they give up.
  std::size_t PendingCount() const { return pending_.size(); }
  void DropPendingFrom(std::size_t mark);
  // Resolves everything queued, reporting what can't be found; the queue is empty afterwards.
  void ResolveReferences();

  // Filled by the builder. The first object registered under a path or id keeps it.
  void AddPath(const std::string& path, GameObject* go);
  void AddId(const std::string& id, GameObject* go);
  void AddNode(GameObject* go);  // preorder index of a copied tree
  GameObject* FindPath(const std::string& path) const;

  // Handles of a live copy that point outside the copied tree, kept as they are.
  void SetExternals(std::shared_ptr<const std::vector<std::any>> externals) { externals_ = std::move(externals); }
  const std::any* External(const nlohmann::json& index) const;

  // Templates being built around this file, outermost first; stops a template including itself.
  std::vector<std::string> templateChain;

  // "7" for 7 and "a" for "a": the key a node "id" is known by.
  static std::string IdKey(const nlohmann::json& id);

 private:
  enum class RefKind { Path, Id, Node };
  struct Pending {
    RefKind kind = RefKind::Path;
    std::string key;
    std::string component;
    int index = 0;
    std::string objectPath;
    std::string fieldPath;
    Assign assign;
  };

  std::string file_;
  int errors_ = 0;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, GameObject*> paths_;
  std::unordered_map<std::string, GameObject*> ids_;
  std::vector<GameObject*> nodes_;
  std::shared_ptr<const std::vector<std::any>> externals_;
};

// State of a tree being written: which objects belong to it, so references inside it are written
// as paths (dumps) or node indices (copies) and the rest as outside references.
class WriteContext final {
 public:
  enum class Purpose { Dump, Copy };

  explicit WriteContext(Purpose purpose = Purpose::Dump);
  Purpose purpose() const { return purpose_; }
  bool copying() const { return purpose_ == Purpose::Copy; }

  // Registers the tree under `root` in preorder; paths start with the root's own name.
  void AddTree(const GameObject* root);
  // A reference to an object of the tree (with the component's type and index when given), or
  // null when the object lies outside the tree.
  nlohmann::json Reference(const GameObject* go, const Component* component) const;
  // Dumps write an object outside the tree as {"outside": "Scene/Path"}; it doesn't load back.
  static nlohmann::json OutsideReference(const GameObject* go);
  // Copies keep outside handles as they are; returns {"live": index}.
  nlohmann::json KeepExternal(std::any handle);
  std::shared_ptr<std::vector<std::any>> externals() const { return externals_; }

 private:
  void AddSubtree(const GameObject* go, const std::string& path);
  Purpose purpose_;
  std::unordered_map<const GameObject*, std::string> paths_;
  std::unordered_map<const GameObject*, int> nodes_;
  std::shared_ptr<std::vector<std::any>> externals_ = std::make_shared<std::vector<std::any>>();
};

template <class T>
struct FieldCodec;  // no codec for a member type is a compile error at its Fields()

// Optional names for an enum: specialise with
//   static const std::vector<std::pair<std::string_view, E>>& Table();
template <class E>
struct EnumNames {};

class FieldVisitor final {
 public:
  enum class Mode { Read, Write, List };

  // Reads the members present in `source` (an object); `owner` prefixes field names in errors.
  FieldVisitor(const nlohmann::json& source, LoadContext& context, std::string owner);
  // Writes every member into `target`.
  FieldVisitor(nlohmann::json& target, WriteContext& context);
  // Collects the field names.
  explicit FieldVisitor(std::vector<std::string>& names);

  Mode mode() const { return mode_; }
  bool reading() const { return mode_ == Mode::Read; }

  template <class T>
  void operator()(std::string_view name, T& value) {
    switch (mode_) {
      case Mode::Read: {
        auto it = source_->find(std::string(name));
        if (it == source_->end()) return;
        claimed_.emplace_back(name);
        std::string saved = std::move(load_->fieldPath);
        load_->fieldPath = owner_.empty() ? std::string(name) : owner_ + "." + std::string(name);
        FieldCodec<T>::Read(*it, value, *load_);
        load_->fieldPath = std::move(saved);
        return;
      }
      case Mode::Write:
        (*target_)[std::string(name)] = FieldCodec<T>::Write(value, *write_);
        return;
      case Mode::List:
        names_->emplace_back(name);
        return;
    }
  }

  // Keys of the source that no field took, leaving out `reserved` (Read mode).
  std::vector<std::string> Unclaimed(std::initializer_list<std::string_view> reserved = {}) const;

 private:
  Mode mode_;
  const nlohmann::json* source_ = nullptr;
  nlohmann::json* target_ = nullptr;
  LoadContext* load_ = nullptr;
  WriteContext* write_ = nullptr;
  std::vector<std::string>* names_ = nullptr;
  std::string owner_;
  std::vector<std::string> claimed_;
};

// Reads `source` into any type with Fields(FieldVisitor&); a key no field takes is an error
// "<typeName>: unknown field '<key>'". Reserved keys (like a component entry's "type") are skipped.
template <class T>
void ReadFields(T& object, const nlohmann::json& source, LoadContext& ctx, std::string_view typeName,
                std::initializer_list<std::string_view> reserved = {}) {
  if (!source.is_object()) {
    ctx.Error(std::string(typeName) + ": expected an object of fields, got " + source.type_name());
    return;
  }
  FieldVisitor reader(source, ctx, std::string(typeName));
  object.Fields(reader);
  for (const std::string& key : reader.Unclaimed(reserved)) {
    ctx.Error(std::string(typeName) + ": unknown field '" + key + "'");
  }
}

template <class T>
nlohmann::json WriteFields(T& object, WriteContext& ctx) {
  nlohmann::json out = nlohmann::json::object();
  FieldVisitor writer(out, ctx);
  object.Fields(writer);
  return out;
}

template <class T>
std::vector<std::string> FieldNames(T& object) {
  std::vector<std::string> names;
  FieldVisitor lister(names);
  object.Fields(lister);
  return names;
}

// The object as scene data: name, tag, layer, active, transform, components with their fields,
// children. References inside the tree are paths from its root.
nlohmann::json DumpObject(GameObject* go);
// Several roots as one scene file ({"objects": [...]}); references across them are paths too.
nlohmann::json DumpObjects(const std::vector<GameObject*>& roots);

// ----------------------------------------------------------------------------- codecs

namespace fielddetail {
// A JSON integer (stored signed or unsigned) within [lo, hi].
std::optional<std::int64_t> IntIn(const nlohmann::json& j, std::int64_t lo, std::int64_t hi);
bool TypeError(LoadContext& ctx, std::string_view expected, const nlohmann::json& got);
// Shortest text that reads back as the same float, so dumps stay readable.
nlohmann::json FloatJson(float value);
bool ReadFloats(const nlohmann::json& j, float* out, std::size_t count, LoadContext& ctx, std::string_view expected);
// Picks the reference's target on `go`: the object, its transform or a component.
std::string NoComponent(const GameObject* go, const std::string& component, std::string_view wanted);
std::string_view RegisteredName(std::type_index type);

template <class T>
std::string PickTarget(GameObject* go, const std::string& component, int index, Handle<T>& out) {
  if constexpr (std::is_same_v<T, GameObject>) {
    out = go;
    return {};
  } else if constexpr (std::is_same_v<T, Transform>) {
    out = go->transform();
    return {};
  } else {
    if constexpr (std::is_same_v<T, Object>) {
      if (component.empty()) {
        out = Handle<Object>(static_cast<Object*>(go));
        return {};
      }
    }
    int seen = 0;
    for (const auto& c : go->Components()) {
      if (c->IsDestroyed()) continue;
      if (!component.empty() && c->TypeName() != component) continue;
      T* typed = dynamic_cast<T*>(c.get());
      if (!typed) continue;
      if (seen++ == index) {
        out = typed;
        return {};
      }
    }
    return NoComponent(go, component, RegisteredName(std::type_index(typeid(T))));
  }
}
}  // namespace fielddetail

template <>
struct FieldCodec<bool> {
  static bool Read(const nlohmann::json& j, bool& value, LoadContext& ctx) {
    if (!j.is_boolean()) return fielddetail::TypeError(ctx, "true or false", j);
    value = j.get<bool>();
    return true;
  }
  static nlohmann::json Write(bool value, WriteContext&) { return value; }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
  static bool Read(const nlohmann::json& j, T& value, LoadContext& ctx) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(L::max())) return OutOfRange(j, ctx);
      value = static_cast<T>(v);
      return true;
    }
    if (j.is_number_integer()) {
      auto v = j.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(L::max())) return OutOfRange(j, ctx);
      } else {
        if (v < static_cast<std::int64_t>(L::min()) || v > static_cast<std::int64_t>(L::max())) {
          return OutOfRange(j, ctx);
        }
      }
      value = static_cast<T>(v);
      return true;
    }
    if (j.is_number_float()) {
      // Editors write 3.0 for 3; a whole float is taken, a fraction is not.
      const double d = j.get<double>();
      if (std::trunc(d) != d) return fielddetail::TypeError(ctx, "an integer", j);
      if (!(std::fabs(d) < 4.0e18)) return OutOfRange(j, ctx);  // before the cast, which can't hold more
      return Read(nlohmann::json(static_cast<std::int64_t>(d)), value, ctx);
    }
    return fielddetail::TypeError(ctx, "an integer", j);
  }
  static nlohmann::json Write(T value, WriteContext&) { return value; }

 private:
  static bool OutOfRange(const nlohmann::json& j, LoadContext& ctx) {
    ctx.Error("value " + j.dump() + " is out of range");
    return false;
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct FieldCodec<T> {
  static bool Read(const nlohmann::json& j, T& value, LoadContext& ctx) {
    if (!j.is_number()) return fielddetail::TypeError(ctx, "a number", j);
    const double d = j.get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) {
      ctx.Error("value " + j.dump() + " is out of range");
      return false;
    }
    value = static_cast<T>(d);
    return true;
  }
  static nlohmann::json Write(T value, WriteContext&) {
    if constexpr (std::is_same_v<T, float>) {
      return fielddetail::FloatJson(value);
    } else {
      return value;
    }
  }
};

template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  using U = std::underlying_type_t<E>;
  static constexpr bool kNamed = requires { EnumNames<E>::Table(); };

  static bool Read(const nlohmann::json& j, E& value, LoadContext& ctx) {
    if constexpr (kNamed) {
      if (j.is_string()) {
        const auto text = j.get<std::string>();
        for (const auto& [name, v] : EnumNames<E>::Table()) {
          if (name == text) {
            value = v;
            return true;
          }
        }
        ctx.Error("unknown value '" + text + "'");
        return false;
      }
    }
    U raw{};
    if (!FieldCodec<U>::Read(j, raw, ctx)) return false;
    value = static_cast<E>(raw);
    return true;
  }
  static nlohmann::json Write(E value, WriteContext& ctx) {
    if constexpr (kNamed) {
      for (const auto& [name, v] : EnumNames<E>::Table()) {
        if (v == value) return std::string(name);
      }
    }
    return FieldCodec<U>::Write(static_cast<U>(value), ctx);
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& value, LoadContext& ctx) {
    if (!j.is_string()) return fielddetail::TypeError(ctx, "a string", j);
    value = j.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& value, WriteContext&) { return value; }
};

template <>
struct FieldCodec<Vector2> {
  static bool Read(const nlohmann::json& j, Vector2& value, LoadContext& ctx);
  static nlohmann::json Write(const Vector2& value, WriteContext& ctx);
};

template <>
struct FieldCodec<Vector3> {
  static bool Read(const nlohmann::json& j, Vector3& value, LoadContext& ctx);
  static nlohmann::json Write(const Vector3& value, WriteContext& ctx);
};

template <>
struct FieldCodec<Quaternion> {
  static bool Read(const nlohmann::json& j, Quaternion& value, LoadContext& ctx);
  static nlohmann::json Write(const Quaternion& value, WriteContext& ctx);
};

template <>
struct FieldCodec<Color> {
  static bool Read(const nlohmann::json& j, Color& value, LoadContext& ctx);
  static nlohmann::json Write(const Color& value, WriteContext& ctx);
};

template <>
struct FieldCodec<LayerMask> {
  static bool Read(const nlohmann::json& j, LayerMask& value, LoadContext& ctx);
  static nlohmann::json Write(const LayerMask& value, WriteContext& ctx);
};

template <>
struct FieldCodec<TemplateRef> {
  static bool Read(const nlohmann::json& j, TemplateRef& value, LoadContext& ctx);
  static nlohmann::json Write(const TemplateRef& value, WriteContext& ctx);
};

// References resolve once the whole tree is built; the handle is written then, in place (members
// live on the heap with their component, so the address holds).
template <class T, class Owner>
struct FieldCodec<Tracked<T, Owner>> {
  static bool Read(const nlohmann::json& j, Tracked<T, Owner>& value, LoadContext& ctx) {
    T read = value;
    if (!FieldCodec<T>::Read(j, read, ctx)) return false;
    value = read;
    return true;
  }
  static nlohmann::json Write(const Tracked<T, Owner>& value, WriteContext& ctx) {
    return FieldCodec<T>::Write(value.get(), ctx);
  }
};


template <class T>
struct FieldCodec<Handle<T>> {
  static bool Read(const nlohmann::json& j, Handle<T>& value, LoadContext& ctx) {
    if (j.is_null()) {
      value = nullptr;
      return true;
    }
    if (j.is_object() && j.contains("live")) {
      const std::any* held = ctx.External(j["live"]);
      const Handle<T>* kept = held ? std::any_cast<Handle<T>>(held) : nullptr;
      if (!kept) {
        ctx.Error("bad copied reference " + j.dump());
        return false;
      }
      value = *kept;
      return true;
    }
    Handle<T>* target = &value;
    return ctx.QueueReference(j, [target](GameObject* go, const std::string& component, int index) {
      return fielddetail::PickTarget<T>(go, component, index, *target);
    });
  }

  static nlohmann::json Write(const Handle<T>& value, WriteContext& ctx) {
    T* t = value.Get();
    if (!t) {
      // A copy of a destroyed reference reads as destroyed too.
      return ctx.copying() && value.IsSet() ? ctx.KeepExternal(value) : nlohmann::json();
    }
    const GameObject* go = nullptr;
    const Component* component = nullptr;
    const Object* object = t;
    if (const auto* g = dynamic_cast<const GameObject*>(object)) {
      go = g;
    } else if (const auto* c = dynamic_cast<const Component*>(object)) {
      go = c->gameObject();
      if (!dynamic_cast<const Transform*>(c)) component = c;
    }
    if (!go) return nullptr;
    nlohmann::json ref = ctx.Reference(go, component);
    if (!ref.is_null()) return ref;
    return ctx.copying() ? ctx.KeepExternal(value) : WriteContext::OutsideReference(go);
  }
};

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
  static bool Read(const nlohmann::json& j, std::vector<T, A>& value, LoadContext& ctx) {
    if (!j.is_array()) return fielddetail::TypeError(ctx, "an array", j);
    // Sized first and moved in whole: element addresses (queued references) survive the move.
    std::vector<T, A> temp(j.size());
    const std::size_t mark = ctx.PendingCount();
    const std::string base = ctx.fieldPath;
    bool ok = true;
    for (std::size_t i = 0; i < j.size() && ok; ++i) {
      ctx.fieldPath = base + "[" + std::to_string(i) + "]";
      if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        ok = FieldCodec<bool>::Read(j[i], b, ctx);
        temp[i] = b;
      } else {
        ok = FieldCodec<T>::Read(j[i], temp[i], ctx);
      }
    }
    ctx.fieldPath = base;
    if (!ok) {
      ctx.DropPendingFrom(mark);
      return false;
    }
    value = std::move(temp);
    return true;
  }
  static nlohmann::json Write(const std::vector<T, A>& value, WriteContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (std::size_t i = 0; i < value.size(); ++i) {
      if constexpr (std::is_same_v<T, bool>) {
        out.push_back(static_cast<bool>(value[i]));
      } else {
        out.push_back(FieldCodec<T>::Write(value[i], ctx));
      }
    }
    return out;
  }
};

template <class T, class C, class A>
struct FieldCodec<std::map<std::string, T, C, A>> {
  static bool Read(const nlohmann::json& j, std::map<std::string, T, C, A>& value, LoadContext& ctx) {
    if (!j.is_object()) return fielddetail::TypeError(ctx, "an object", j);
    std::map<std::string, T, C, A> temp;  // map nodes keep their addresses through the move
    const std::size_t mark = ctx.PendingCount();
    const std::string base = ctx.fieldPath;
    bool ok = true;
    for (auto it = j.begin(); it != j.end() && ok; ++it) {
      ctx.fieldPath = base + "." + it.key();
      ok = FieldCodec<T>::Read(it.value(), temp[it.key()], ctx);
    }
    ctx.fieldPath = base;
    if (!ok) {
      ctx.DropPendingFrom(mark);
      return false;
    }
    value = std::move(temp);
    return true;
  }
  static nlohmann::json Write(const std::map<std::string, T, C, A>& value, WriteContext& ctx) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [k, v] : value) out[k] = FieldCodec<T>::Write(v, ctx);
    return out;
  }
};

}  // namespace engine
