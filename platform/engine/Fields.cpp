/*
 * Turns JSON into typed members, turns them back, and links references between objects. Loading
 * has two phases: the codecs set plain values at once and queue references in a LoadContext, then
 * ResolveReferences finds the targets among the objects registered by path, id or node index.
 * Writing needs the tree added to a WriteContext first, because a reference to an unregistered
 * object counts as lying outside. The error position, objectPath and fieldPath, is shared state
 * that whoever changes it has to put back.
 */
#include "platform/engine/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Debug.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"

namespace engine {

using nlohmann::json;

// ----------------------------------------------------------------------------- TemplateRef

std::shared_ptr<const Template> TemplateRef::Load() const {
  if (path.empty()) {
    Debug::LogError("an empty template reference can't be loaded");
    return nullptr;
  }
  return Resources::LoadTemplate(path);
}

// ----------------------------------------------------------------------------- LoadContext

LoadContext::LoadContext(std::string fileLabel) : file_(std::move(fileLabel)) {}

// Counts and logs but returns normally, so reading can go on to the next field and one load can
// report several mistakes.
void LoadContext::Error(std::string_view message) {
  ++errors_;
  std::string text;
  for (const std::string* part : {&file_, &objectPath, &fieldPath}) {
    if (part->empty()) continue;
    text += *part;
    text += ": ";
  }
  text += message;
  Debug::LogError(text);
}

// The number 7 and the string "7" share the key "7", so a node and a reference may spell the id
// differently. A string is taken raw because dump() would keep its quotes.
std::string LoadContext::IdKey(const json& id) {
  if (id.is_string()) return id.get<std::string>();
  return id.dump();
}

// Checks only the form of the reference; whether the target exists is found out in
// ResolveReferences.
bool LoadContext::QueueReference(const json& value, Assign assign) {
  if (!value.is_object()) return fielddetail::TypeError(*this, "a reference {\"ref\": \"Root/Child\"}", value);
  Pending p;
  int forms = 0;
  for (const auto& [key, v] : value.items()) {
    if (key == "ref" && v.is_string()) {
      p.kind = RefKind::Path;
      p.key = v.get<std::string>();
      ++forms;
    } else if (key == "id" && (v.is_string() || v.is_number_integer())) {
      p.kind = RefKind::Id;
      p.key = IdKey(v);
      ++forms;
    } else if (key == "node" && fielddetail::IntIn(v, 0, 1 << 30)) {
      p.kind = RefKind::Node;
      // IntIn accepted an integer of at least 0, so the dump is plain digits, which
      // ResolveReferences parses back into an index.
      p.key = v.dump();
      ++forms;
    } else if (key == "component" && v.is_string()) {
      p.component = v.get<std::string>();
    } else if (key == "index" && fielddetail::IntIn(v, 0, 1023)) {
      p.index = static_cast<int>(*fielddetail::IntIn(v, 0, 1023));
    } else if (key == "outside") {
      // This is the form OutsideReference writes into dumps. It gets its own message because the
      // key is known but has no target in this file.
      Error("a reference outside this file (" + v.dump() + ") can't be loaded");
      return false;
    } else {
      // A known key with a value of the wrong type lands here too: {"ref": 5} is reported as a bad
      // key 'ref'.
      Error("bad reference key '" + key + "' in " + value.dump());
      return false;
    }
  }
  // Zero forms, as in {"component": "X"} alone, leaves no object to look up, and two, such as
  // "ref" with "id", could disagree.
  if (forms != 1) {
    Error("a reference needs one \"ref\" (or \"id\"), got " + value.dump());
    return false;
  }
  // The position is stored with the entry because the context will have moved on to other fields
  // by the time the reference resolves.
  p.objectPath = objectPath;
  p.fieldPath = fieldPath;
  p.assign = std::move(assign);
  pending_.push_back(std::move(p));
  return true;
}

// The vector and map codecs take PendingCount() as the mark before reading into a temporary. If
// they give up, the entries queued since then hold addresses inside that temporary and must go
// before it is destroyed. A mark at or past the end drops nothing.
void LoadContext::DropPendingFrom(std::size_t mark) {
  if (mark < pending_.size()) pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(mark), pending_.end());
}

void LoadContext::AddPath(const std::string& path, GameObject* go) { paths_.emplace(path, go); }
void LoadContext::AddId(const std::string& id, GameObject* go) { ids_.emplace(id, go); }
// The position in the list is the node index, so objects must arrive in the order
// WriteContext::AddSubtree numbered them. Leaving one out would shift the references to those
// after it.
void LoadContext::AddNode(GameObject* go) { nodes_.push_back(go); }

GameObject* LoadContext::FindPath(const std::string& path) const {
  auto it = paths_.find(path);
  return it == paths_.end() ? nullptr : it->second;
}

// Null when there are no externals or the index isn't an integer in range; with three handles, 0
// to 2 are accepted. The pointer leads into the shared list and holds only as long as that list
// does.
const std::any* LoadContext::External(const json& index) const {
  if (!externals_ || externals_->empty()) return nullptr;
  std::optional<std::int64_t> i = fielddetail::IntIn(index, 0, static_cast<std::int64_t>(externals_->size()) - 1);
  return i ? &(*externals_)[static_cast<std::size_t>(*i)] : nullptr;
}

void LoadContext::ResolveReferences() {
  // The queue is taken out before the loop, so running an assign callback can't disturb the list
  // being walked.
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  const std::string savedObject = objectPath;
  const std::string savedField = fieldPath;
  for (Pending& p : pending) {
    GameObject* go = nullptr;
    std::string described;
    switch (p.kind) {
      case RefKind::Path:
        go = FindPath(p.key);
        described = "'" + p.key + "'";
        break;
      case RefKind::Id:
        if (auto it = ids_.find(p.key); it != ids_.end()) go = it->second;
        described = "id " + p.key;
        break;
      case RefKind::Node: {
        std::size_t i = std::strtoull(p.key.c_str(), nullptr, 10);
        if (i < nodes_.size()) go = nodes_[i];
        described = "node " + p.key;
        break;
      }
    }
    // Set before the checks below so that both kinds of error point at the field that held the
    // reference, not at where loading stands now.
    objectPath = p.objectPath;
    fieldPath = p.fieldPath;
    // A target destroyed since it was registered counts as missing, and the member keeps the value
    // it had.
    if (!go || go->IsDestroyed()) {
      Error("unresolved reference " + described);
    } else if (std::string err = p.assign(go, p.component, p.index); !err.empty()) {
      Error(err);
    }
  }
  objectPath = savedObject;
  fieldPath = savedField;
}

// ----------------------------------------------------------------------------- WriteContext

WriteContext::WriteContext(Purpose purpose) : purpose_(purpose) {}

void WriteContext::AddTree(const GameObject* root) {
  if (root) AddSubtree(root, root->name);
}

void WriteContext::AddSubtree(const GameObject* go, const std::string& path) {
  paths_.emplace(go, path);
  // The size is read before the insertion, so the root gets 0. Numbers run in preorder: the first
  // child is 1, that child's own child 2, the second child 3.
  nodes_.emplace(go, static_cast<int>(nodes_.size()));
  for (const Transform* child : go->transform()->Children()) {
    // A destroyed child is skipped with its whole subtree and takes no number.
    if (child->IsDestroyed()) continue;
    AddSubtree(child->gameObject(), path + "/" + child->gameObject()->name);
  }
}

// A null component means the reference is to the object itself; the Handle codec also passes null
// for a Transform.
json WriteContext::Reference(const GameObject* go, const Component* component) const {
  json ref;
  if (copying()) {
    auto it = nodes_.find(go);
    if (it == nodes_.end()) return nullptr;
    ref = {{"node", it->second}};
  } else {
    auto it = paths_.find(go);
    if (it == paths_.end()) return nullptr;
    ref = {{"ref", it->second}};
  }
  if (component) {
    const std::string_view type = component->TypeName();
    // Counts the live components of the same type name that come before this one, just as
    // PickTarget counts them when loading. The second of two equal types gets 1; an index of 0 is
    // left out because QueueReference defaults to it.
    int index = 0;
    for (const auto& c : go->Components()) {
      if (c.get() == component) break;
      if (!c->IsDestroyed() && c->TypeName() == type) ++index;
    }
    ref["component"] = std::string(type);
    if (index > 0) ref["index"] = index;
  }
  return ref;
}

json WriteContext::OutsideReference(const GameObject* go) {
  // Built from the object upwards by putting each parent's name in front: "Gun", then
  // "Player/Gun", then "Root/Player/Gun".
  std::string path = go->name;
  for (const Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return {{"outside", path}};
}

// The JSON holds just a position in externals_, 0 for the first handle, so it can be read back
// only together with that list, through LoadContext::External.
json WriteContext::KeepExternal(std::any handle) {
  externals_->push_back(std::move(handle));
  return {{"live", externals_->size() - 1}};
}

// ----------------------------------------------------------------------------- FieldVisitor

FieldVisitor::FieldVisitor(const json& source, LoadContext& context, std::string owner)
    : mode_(Mode::Read), source_(&source), load_(&context), owner_(std::move(owner)) {}

// Only addresses are kept, so the target and the context must outlive the visitor. The source
// pointer stays null in this mode, which Unclaimed relies on.
FieldVisitor::FieldVisitor(json& target, WriteContext& context)
    : mode_(Mode::Write), target_(&target), write_(&context) {}

FieldVisitor::FieldVisitor(std::vector<std::string>& names) : mode_(Mode::List), names_(&names) {}

// Meaningful only after Fields() has run, since that is what fills claimed_. A field is claimed
// before its codec reads it, so a bad value isn't reported as an unknown field as well.
std::vector<std::string> FieldVisitor::Unclaimed(std::initializer_list<std::string_view> reserved) const {
  std::vector<std::string> out;
  if (!source_ || !source_->is_object()) return out;
  for (const auto& item : source_->items()) {
    const std::string& key = item.key();
    if (std::find(claimed_.begin(), claimed_.end(), key) != claimed_.end()) continue;
    if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
    out.push_back(key);
  }
  return out;
}

// ----------------------------------------------------------------------------- codec helpers

namespace fielddetail {

std::optional<std::int64_t> IntIn(const json& j, std::int64_t lo, std::int64_t hi) {
  // Unsigned storage is tested first because is_number_integer() is true for it too, and a value
  // above the int64 maximum would wrap in the signed branch. A float such as 3.0 matches neither
  // branch and is refused.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    auto s = static_cast<std::int64_t>(v);
    return s >= lo && s <= hi ? std::optional<std::int64_t>(s) : std::nullopt;
  }
  if (j.is_number_integer()) {
    auto s = j.get<std::int64_t>();
    return s >= lo && s <= hi ? std::optional<std::int64_t>(s) : std::nullopt;
  }
  return std::nullopt;
}

// The result is false in every case, so a codec can report and fail in one return statement. A
// string is quoted in the message; other values show only their JSON type.
bool TypeError(LoadContext& ctx, std::string_view expected, const json& got) {
  ctx.Error("expected " + std::string(expected) + ", got " +
            (got.is_string() ? "string " + got.dump() : got.type_name()));
  return false;
}

json FloatJson(float value) {
  // JSON has no form for infinity or NaN.
  if (!std::isfinite(value)) return nullptr;
  // Going through the shortest float text avoids widening noise: 0.1f becomes the double 0.1,
  // where a direct cast would show 0.10000000149011612.
  const std::string text = fmt::format("{}", value);
  return std::strtod(text.c_str(), nullptr);
}

// Checks every element before writing the first one, so out is untouched on failure.
bool ReadFloats(const json& j, float* out, std::size_t count, LoadContext& ctx, std::string_view expected) {
  if (!j.is_array() || j.size() != count) return TypeError(ctx, expected, j);
  for (std::size_t i = 0; i < count; ++i) {
    if (!j[i].is_number()) return TypeError(ctx, expected, j);
    // Compared as double before narrowing: 1e39 is a valid double but beyond the float maximum of
    // about 3.4e38, and such a cast is undefined.
    if (std::fabs(j[i].get<double>()) > static_cast<double>(std::numeric_limits<float>::max())) {
      ctx.Error("value " + j[i].dump() + " is out of range");
      return false;
    }
  }
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<float>(j[i].get<double>());
  return true;
}

std::string NoComponent(const GameObject* go, const std::string& component, std::string_view wanted) {
  if (component.empty()) return fmt::format("'{}' has no {}", go->name, wanted);
  return fmt::format("'{}' has no component '{}' that is a {}", go->name, component, wanted);
}

// Serves the wording of an error message, so a type without a registry entry gets a general
// phrase.
std::string_view RegisteredName(std::type_index type) {
  if (const ComponentType* t = ComponentRegistry::Instance().Find(type)) return t->name;
  return "component of the field's type";
}

namespace {
// Euler angles as dumps show them: to a thousandth of a degree, in [0, 360).
float TidyAngle(float deg) {
  float r = std::round(deg * 1000.0f) / 1000.0f;
  // Needed after the rounding, which can reach the upper end: 359.9996 rounds to 360 and becomes
  // 0.
  if (r >= 360.0f) r -= 360.0f;
  // Negative zero compares equal to zero, so this also turns -0 into a plain 0.
  return r == 0.0f ? 0.0f : r;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

}  // namespace fielddetail

using fielddetail::FloatJson;
using fielddetail::ReadFloats;
using fielddetail::TypeError;

bool FieldCodec<Vector2>::Read(const json& j, Vector2& value, LoadContext& ctx) {
  float v[2];
  if (!ReadFloats(j, v, 2, ctx, "[x, y]")) return false;
  value = {v[0], v[1]};
  return true;
}

json FieldCodec<Vector2>::Write(const Vector2& value, WriteContext&) {
  // The braces make a JSON array, as the elements are not pairs of key and value.
  return {FloatJson(value.x), FloatJson(value.y)};
}

bool FieldCodec<Vector3>::Read(const json& j, Vector3& value, LoadContext& ctx) {
  float v[3] = {0, 0, 0};
  // With two numbers z stays at the 0 set above. Any other shape is checked against three, so
  // ReadFloats reports it.
  if (!ReadFloats(j, v, j.is_array() && j.size() == 2 ? 2 : 3, ctx, "[x, y, z] or [x, y]")) return false;
  value = {v[0], v[1], v[2]};
  return true;
}

json FieldCodec<Vector3>::Write(const Vector3& value, WriteContext&) {
  return {FloatJson(value.x), FloatJson(value.y), FloatJson(value.z)};
}

bool FieldCodec<Quaternion>::Read(const json& j, Quaternion& value, LoadContext& ctx) {
  constexpr std::string_view kExpected = "Euler degrees [x, y, z]";
  if (j.is_number()) {
    value = Quaternion::Euler(0, 0, static_cast<float>(j.get<double>()));
    return true;
  }
  if (j.is_array() && j.size() == 4) {
    float q[4];
    if (!ReadFloats(j, q, 4, ctx, kExpected)) return false;
    // Scaled to unit length, so [0, 0, 0, 2] is read as [0, 0, 0, 1].
    float n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    // Written as a negated comparison so that NaN fails too; a length near zero has no direction
    // to scale.
    if (!(n > 1e-6f)) return TypeError(ctx, kExpected, j);
    value = {q[0] / n, q[1] / n, q[2] / n, q[3] / n};
    return true;
  }
  float e[3];
  if (!ReadFloats(j, e, 3, ctx, kExpected)) return false;
  value = Quaternion::Euler(e[0], e[1], e[2]);
  return true;
}

json FieldCodec<Quaternion>::Write(const Quaternion& value, WriteContext& ctx) {
  // Copies carry the exact rotation; dumps show readable angles.
  if (ctx.copying()) return {FloatJson(value.x), FloatJson(value.y), FloatJson(value.z), FloatJson(value.w)};
  Vector3 e = value.eulerAngles();
  using fielddetail::TidyAngle;
  return {FloatJson(TidyAngle(e.x)), FloatJson(TidyAngle(e.y)), FloatJson(TidyAngle(e.z))};
}

bool FieldCodec<Color>::Read(const json& j, Color& value, LoadContext& ctx) {
  constexpr std::string_view kExpected = "a colour [r, g, b, a] or \"#RRGGBB[AA]\"";
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return TypeError(ctx, kExpected, j);
    float parts[4] = {0, 0, 0, 1};
    // Seven characters give three rounds and leave alpha at 1, nine give four. "#FF8000" becomes
    // 1, 128/255 (about 0.502), 0 and alpha 1. The length check above keeps both digit positions
    // inside the string.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      int hi = fielddetail::HexDigit(s[1 + i * 2]);
      int lo = fielddetail::HexDigit(s[2 + i * 2]);
      if (hi < 0 || lo < 0) return TypeError(ctx, kExpected, j);
      parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    value = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  float c[4] = {0, 0, 0, 1};
  if (!ReadFloats(j, c, j.is_array() && j.size() == 3 ? 3 : 4, ctx, kExpected)) return false;
  value = {c[0], c[1], c[2], c[3]};
  return true;
}

json FieldCodec<Color>::Write(const Color& value, WriteContext&) {
  return {FloatJson(value.r), FloatJson(value.g), FloatJson(value.b), FloatJson(value.a)};
}

bool FieldCodec<LayerMask>::Read(const json& j, LayerMask& value, LoadContext& ctx) {
  constexpr std::string_view kExpected = "a layer mask (bits, a layer name or an array of layers)";
  // Reports its own errors, so the callers just stop on a negative result.
  auto layerOf = [&ctx](const json& e) -> int {
    if (e.is_string()) {
      int layer = LayerMask::NameToLayer(e.get<std::string>());
      if (layer < 0) ctx.Error("unknown layer " + e.dump());
      return layer;
    }
    if (auto layer = fielddetail::IntIn(e, 0, 31)) return static_cast<int>(*layer);
    TypeError(ctx, "a layer name or number 0..31", e);
    return -1;
  };
  // A bare number is the mask itself, not a layer: 5 selects layers 0 and 2, while [5] selects
  // layer 5 and gives 32.
  if (j.is_number_integer()) {
    auto bits = j.get<std::int64_t>();
    // Takes both the signed and the unsigned spelling of 32 bits: -1 and 4294967295 each set all
    // of them.
    if (bits < std::numeric_limits<std::int32_t>::min() || bits > 0xFFFFFFFFLL) return TypeError(ctx, kExpected, j);
    value = LayerMask(static_cast<int>(static_cast<std::uint32_t>(bits)));
    return true;
  }
  if (j.is_string()) {
    int layer = layerOf(j);
    if (layer < 0) return false;
    value = LayerMask(1 << layer);
    return true;
  }
  if (!j.is_array()) return TypeError(ctx, kExpected, j);
  // An empty array gives a mask of no layers, and naming a layer twice changes nothing. The member
  // is assigned only after every entry was good.
  int bits = 0;
  for (const json& e : j) {
    int layer = layerOf(e);
    if (layer < 0) return false;
    bits |= 1 << layer;
  }
  value = LayerMask(bits);
  return true;
}

json FieldCodec<LayerMask>::Write(const LayerMask& value, WriteContext&) { return value.value; }

bool FieldCodec<TemplateRef>::Read(const json& j, TemplateRef& value, LoadContext& ctx) {
  if (j.is_null()) {
    value = TemplateRef();
    return true;
  }
  if (!j.is_string()) return TypeError(ctx, "a template path", j);
  // Only the path is stored; whether the template exists shows when Load() is called.
  value = TemplateRef(j.get<std::string>());
  return true;
}

json FieldCodec<TemplateRef>::Write(const TemplateRef& value, WriteContext&) { return value.path; }

// ----------------------------------------------------------------------------- dumps

namespace {

// The context must already hold the whole tree, because a field may refer to an object that is
// dumped later in the walk.
json DumpNode(GameObject* go, WriteContext& ctx) {
  json node;
  node["name"] = go->name;
  node["tag"] = go->tag;
  node["layer"] = go->layer.get();
  node["active"] = go->activeSelf();
  Transform* t = go->transform();
  node["transform"] = {{"position", FieldCodec<Vector3>::Write(t->localPosition, ctx)},
                       {"rotation", FieldCodec<Quaternion>::Write(t->localRotation, ctx)},
                       {"scale", FieldCodec<Vector3>::Write(t->localScale, ctx)}};
  json components = json::array();
  for (const auto& c : go->Components()) {
    // The transform is among the components but was written under its own key above.
    if (c->IsDestroyed() || c.get() == t) continue;
    json entry = WriteFields(*c, ctx);
    // Set after the fields, so a field that is itself called "type" or "enabled" can't replace
    // these entries.
    entry["type"] = std::string(c->TypeName());
    entry["enabled"] = c->enabled();
    components.push_back(std::move(entry));
  }
  node["components"] = std::move(components);
  json children = json::array();
  for (Transform* child : t->Children()) {
    if (!child->IsDestroyed()) children.push_back(DumpNode(child->gameObject(), ctx));
  }
  node["children"] = std::move(children);
  return node;
}

}  // namespace

json DumpObject(GameObject* go) {
  if (!go || go->IsDestroyed()) return nullptr;
  WriteContext ctx(WriteContext::Purpose::Dump);
  ctx.AddTree(go);
  return DumpNode(go, ctx);
}

json DumpObjects(const std::vector<GameObject*>& roots) {
  WriteContext ctx(WriteContext::Purpose::Dump);
  // Registers all the roots before dumping the first, so a reference from the first root into the
  // last is written as a path and not as an outside reference.
  for (GameObject* go : roots) {
    if (go && !go->IsDestroyed()) ctx.AddTree(go);
  }
  json objects = json::array();
  for (GameObject* go : roots) {
    if (go && !go->IsDestroyed()) objects.push_back(DumpNode(go, ctx));
  }
  return {{"objects", std::move(objects)}};
}

}  // namespace engine
