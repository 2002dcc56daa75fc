/*
 * Reads and writes a collider's material field. Reading sorts the JSON by kind: null, a reference
 * to a live material, an inline object, or the path of a file that then goes through the same
 * checks as an inline object. Writing gives null, a kept reference while copying, or the plain
 * fields.
 */
#include "platform/physics/PhysicsMaterial2D.h"

#include <any>
#include <cmath>

#include "platform/engine/Resources.h"

namespace engine {

namespace {
// Works on a fresh material and hands it over after the last check, so a failed read leaves
// `value` as it was.
bool ReadInline(const nlohmann::json& j, std::shared_ptr<PhysicsMaterial2D>& value, LoadContext& ctx) {
  auto material = std::make_shared<PhysicsMaterial2D>();
  // ReadFields reports through the context, so a count that has grown is how a bad field shows.
  const int errors = ctx.ErrorCount();
  ReadFields(*material, j, ctx, "PhysicsMaterial2D");
  if (ctx.ErrorCount() != errors) return false;
  // Box2D refuses negative friction; bad data falls back to the defaults.
  if (!std::isfinite(material->friction) || material->friction < 0.0f) {
    ctx.Error("friction must be a number of 0 or more");
    return false;
  }
  if (!std::isfinite(material->bounciness) || material->bounciness < 0.0f) {
    ctx.Error("bounciness must be a number of 0 or more");
    return false;
  }
  value = std::move(material);
  return true;
}
}  // namespace

bool FieldCodec<std::shared_ptr<PhysicsMaterial2D>>::Read(const nlohmann::json& j,
                                                          std::shared_ptr<PhysicsMaterial2D>& value,
                                                          LoadContext& ctx) {
  if (j.is_null()) {
    value = nullptr;
    return true;
  }
  // Tested ahead of the plain object case, which would otherwise take the reference for an inline
  // material.
  if (j.is_object() && j.contains("live")) {
    const std::any* held = ctx.External(j["live"]);
    const auto* kept = held ? std::any_cast<std::shared_ptr<PhysicsMaterial2D>>(held) : nullptr;
    if (!kept) {
      ctx.Error("bad copied material " + j.dump());
      return false;
    }
    value = *kept;
    return true;
  }
  if (j.is_object()) return ReadInline(j, value, ctx);
  if (j.is_string()) {
    const std::string path = j.get<std::string>();
    std::optional<nlohmann::json> file = Resources::LoadJson(path);
    if (!file) {
      ctx.Error("physics material '" + path + "' can't be loaded");
      return false;
    }
    if (!ReadInline(*file, value, ctx)) return false;
    if (value->name.empty()) value->name = path;
    return true;
  }
  return fielddetail::TypeError(ctx, "a material object, a resource path or null", j);
}

nlohmann::json FieldCodec<std::shared_ptr<PhysicsMaterial2D>>::Write(const std::shared_ptr<PhysicsMaterial2D>& value,
                                                                     WriteContext& ctx) {
  if (!value) return nullptr;
  if (ctx.copying()) return ctx.KeepExternal(value);
  return WriteFields(*value, ctx);
}

}  // namespace engine
