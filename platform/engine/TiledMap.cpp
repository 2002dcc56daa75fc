/*
 * Checks a parsed Tiled map and rebuilds it as a JSON node tree. ToNode runs one Converter, whose
 * Run first validates the map-wide settings and stores the sizes, then builds the root and walks
 * the layers, recursing into groups. Layers and objects share the same last step: Properties turns
 * their custom properties into engine values and Apply writes these onto the finished node. The
 * sizes must be in place before a layer is converted, because positions are divided by them. A
 * map-wide failure ends with nullopt, while a bad layer, object or property is logged and skipped
 * and its siblings go on.
 */
#include "platform/engine/TiledMap.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TileGrid.h"

namespace engine {

using nlohmann::json;

namespace {

// A custom property after Properties has converted its value. Lists of these keep the map's order,
// so of two with the same name the later one wins when they are written.
struct Property {
  std::string name;
  json value;
};

// A missing key and a value that isn't a string both read as empty, so callers treat empty as "not
// given". A map whose "type" is the number 5 therefore passes the type check in Run.
std::string Str(const json& o, const char* key) {
  auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// As forgiving as Str: a width written as the string "32" counts as absent and gives the fallback.
double Num(const json& o, const char* key, double fallback = 0.0) {
  auto it = o.find(key);
  return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

// Asks for a value from 1 to 1048576 (1 << 20), which keeps width * height within 2^40. On failure
// `out` is left untouched, so TileLayer can preload it with the map's size.
bool PositiveInt(const json& o, const char* key, int& out) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  std::optional<std::int64_t> v = fielddetail::IntIn(*it, 1, 1 << 20);
  if (!v) return false;
  out = static_cast<int>(*v);
  return true;
}

// "levels/one" gives "one"; a path without a slash is returned whole.
std::string BaseName(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Tiled stores file properties relative to the map; resources go by root path without extension.
std::string ResolveFile(std::string_view mapPath, const std::string& value) {
  // Empty and rooted values pass through as they are, extension included.
  if (value.empty() || value.front() == '/') return value;
  std::size_t slash = mapPath.rfind('/');
  // For the map "levels/one" and the value "../art/tiles.json" this gives
  // "levels/../art/tiles.json". The loop below drops "levels" when it meets ".." and the result is
  // "art/tiles".
  std::string joined = slash == std::string_view::npos ? value : std::string(mapPath.substr(0, slash + 1)) + value;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The loop ends at the break, once no slash is left. `<=` lets a trailing slash produce one last
  // empty part, which is ignored like the one from a double slash.
  while (start <= joined.size()) {
    std::size_t end = joined.find('/', start);
    std::string part = joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") {
      if (parts.empty()) return value;  // leaves the root: the path check refuses it where it is used
      parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(std::move(part));
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : "/") + p;
  // The strict size test keeps a path that is nothing but the extension, such as ".json", from
  // becoming empty.
  for (std::string_view ext : {".json", ".tmj"}) {
    if (out.size() > ext.size() && out.ends_with(ext)) out.resize(out.size() - ext.size());
  }
  return out;
}

// Serves one conversion. It holds a reference and views into the caller's data, so it must not
// outlive them; ToNode uses it as a temporary.
class Converter final {
 public:
  Converter(const json& map, std::string_view resourcePath, std::string_view file)
      : map_(map), resourcePath_(resourcePath), file_(file) {}

  // Everything that makes the whole map unusable is checked before the first node is built. A
  // missing type or orientation is accepted; only a different one is refused.
  std::optional<json> Run() {
    if (!map_.is_object()) return Fail("not a Tiled map (expected an object)");
    if (auto t = Str(map_, "type"); !t.empty() && t != "map") return Fail("not a Tiled map (type '" + t + "')");
    if (auto o = Str(map_, "orientation"); !o.empty() && o != "orthogonal") {
      return Fail("only orthogonal maps are supported, not '" + o + "'");
    }
    if (auto it = map_.find("infinite"); it != map_.end() && it->is_boolean() && it->get<bool>()) {
      return Fail("infinite maps are not supported");
    }
    // Once this passes, none of the four sizes is zero, which the divisions in ConvertLayer and
    // ConvertObject rely on.
    if (!PositiveInt(map_, "width", width_) || !PositiveInt(map_, "height", height_) ||
        !PositiveInt(map_, "tilewidth", tileWidth_) || !PositiveInt(map_, "tileheight", tileHeight_)) {
      return Fail("width, height, tilewidth and tileheight must be positive integers");
    }

    json root = json::object();
    std::string name = BaseName(resourcePath_);
    std::string rootComponent;
    std::vector<Property> rest;
    // "name" and "rootComponent" are taken out only when they hold strings; with another type they
    // stay in `rest` like any other property.
    for (Property& p : Properties(map_, "map")) {
      if (p.name == "name" && p.value.is_string()) {
        name = p.value.get<std::string>();
      } else if (p.name == "rootComponent" && p.value.is_string()) {
        rootComponent = p.value.get<std::string>();
      } else {
        rest.push_back(std::move(p));
      }
    }
    root["name"] = name;
    if (!rootComponent.empty()) {
      json entry = {{"type", rootComponent}};
      std::vector<Property> dotted;
      for (Property& p : rest) {
        // Dotted names wait until the entry is part of the root, since Apply searches the node's
        // components. With rootComponent "Level", the property "Level.speed" then lands in this
        // same entry. Names without a dot go straight in, so on the map "tag" and "layer" are
        // plain fields of the component.
        if (p.name.find('.') != std::string::npos) {
          dotted.push_back(std::move(p));
        } else if (p.name == "type") {
          Error("map", "property 'type' is reserved");
        } else {
          entry[p.name] = std::move(p.value);
        }
      }
      root["components"] = json::array({std::move(entry)});
      Apply(root, dotted, "map");
    } else if (!rest.empty()) {
      // Without a rootComponent dotted names are reported and dropped too, and the conversion goes
      // on. One message lists them all: a and b give 'a', 'b'.
      std::string names;
      for (const Property& p : rest) names += (names.empty() ? "'" : ", '") + p.name + "'";
      Error("map", "properties " + names + " have no rootComponent to fill");
    }
    // A map without layers is still valid; its root just has no "children" key.
    if (auto it = map_.find("layers"); it != map_.end()) root["children"] = ConvertLayers(*it);
    return root;
  }

 private:
  // For failures that end the conversion: it logs and hands back the nullopt that Run returns.
  // Error below only logs, and its caller decides what to leave out.
  std::optional<json> Fail(const std::string& message) {
    Debug::LogError(fmt::format("{}: {}", file_, message));
    return std::nullopt;
  }

  void Error(std::string_view where, std::string_view message) const {
    Debug::LogError(fmt::format("{}: {}: {}", file_, where, message));
  }

  // Unusable entries are skipped one by one, so a single bad property doesn't cost the owner its
  // others. `where` only labels the messages.
  std::vector<Property> Properties(const json& owner, const std::string& where) const {
    std::vector<Property> out;
    auto it = owner.find("properties");
    if (it == owner.end()) return out;
    if (!it->is_array()) {
      Error(where, "properties must be an array");
      return out;
    }
    for (const json& p : *it) {
      if (!p.is_object() || Str(p, "name").empty()) {
        Error(where, "a property without a name");
        continue;
      }
      std::string type = Str(p, "type");
      // Tiled's default property type is string, so a missing type means that.
      if (type.empty()) type = "string";
      // operator[] on a const json requires the key to exist, hence the test first. A property
      // without a value carries null.
      json value = p.contains("value") ? p["value"] : json();
      if (type == "color") {
        if (!value.is_string() || value.get<std::string>().empty()) continue;  // an unset colour
        std::string c = value.get<std::string>();
        // Moves alpha from the front to the back: "#80FF0000" becomes "#FF000080". A
        // seven-character "#FF0000" has no alpha and stays as it is.
        if (c.size() == 9 && c[0] == '#') value = "#" + c.substr(3, 6) + c.substr(1, 2);
      } else if (type == "object") {
        // Id 12 becomes {"id": 12}, matching the "id" that ConvertObject puts on its node; 0
        // becomes null.
        if (value.is_number_integer() && value.get<std::int64_t>() == 0) {
          value = nullptr;
        } else {
          value = json{{"id", value}};
        }
      } else if (type == "file") {
        if (value.is_string()) value = ResolveFile(resourcePath_, value.get<std::string>());
      } else if (type != "string" && type != "int" && type != "float" && type != "bool" && type != "class") {
        Error(where, "property '" + Str(p, "name") + "' has an unknown type '" + type + "'");
        continue;
      }
      out.push_back({Str(p, "name"), std::move(value)});
    }
    return out;
  }

  // Properties onto a node: tag and layer, "Type.field" onto a component entry, "field" onto
  // the first component that declares it (resolved when the node is built).
  void Apply(json& node, const std::vector<Property>& props, const std::string& where) const {
    for (const Property& p : props) {
      if (p.name == "tag" || p.name == "layer") {
        node[p.name] = p.value;
        continue;
      }
      // Splits at the first dot, so "Door.lock.code" sets the field "lock.code" of "Door".
      std::size_t dot = p.name.find('.');
      if (dot == std::string::npos) {
        node["fields"][p.name] = p.value;
        continue;
      }
      std::string type = p.name.substr(0, dot);
      std::string field = p.name.substr(dot + 1);
      // "Door.type" is refused because the entry's "type" key holds its component name.
      if (type.empty() || field.empty() || field == "type") {
        Error(where, "property '" + p.name + "' doesn't name a component field");
        continue;
      }
      if (!node.contains("components")) node["components"] = json::array();
      json* entry = nullptr;
      // The scan doesn't stop at a match, so if several entries share the type, the last one
      // receives the field.
      for (json& e : node["components"]) {
        if (e.value("type", "") == type) entry = &e;
      }
      if (!entry) {
        // The address is taken after push_back, because growing the array may move its elements
        // and leave earlier pointers dangling.
        node["components"].push_back({{"type", type}});
        entry = &node["components"].back();
      }
      (*entry)[field] = p.value;
    }
  }

  // Calls ConvertLayer for each layer and is called back by it for groups, so nesting follows the
  // map. The order of the layers is kept, and those that yield nullopt leave no gap.
  json ConvertLayers(const json& layers) const {
    json out = json::array();
    if (!layers.is_array()) {
      Error("map", "layers must be an array");
      return out;
    }
    for (const json& layer : layers) {
      if (std::optional<json> node = ConvertLayer(layer)) out.push_back(std::move(*node));
    }
    return out;
  }

  std::optional<json> ConvertLayer(const json& layer) const {
    if (!layer.is_object()) {
      Error("map", "a layer must be an object");
      return std::nullopt;
    }
    const std::string name = Str(layer, "name");
    const std::string where = "layer '" + name + "'";
    const std::string type = Str(layer, "type");
    // An unnamed layer's node is called "Layer", while messages and the grid's layerName keep the
    // empty name.
    json node = {{"name", name.empty() ? std::string("Layer") : name}};
    if (type == "tilelayer") {
      // TileLayer has already logged the reason; the layer goes as a whole, custom properties
      // included.
      if (!TileLayer(layer, name, where, node)) return std::nullopt;
    } else if (type == "objectgroup") {
      // A missing or malformed "objects" list gives an empty child list without an error.
      json children = json::array();
      if (auto it = layer.find("objects"); it != layer.end() && it->is_array()) {
        for (const json& object : *it) {
          if (std::optional<json> child = ConvertObject(object)) children.push_back(std::move(*child));
        }
      }
      node["children"] = std::move(children);
    } else if (type == "group") {
      if (auto it = layer.find("layers"); it != layer.end()) node["children"] = ConvertLayers(*it);
    } else if (type == "imagelayer") {
      Debug::LogWarning(fmt::format("{}: {}: image layers are left out", file_, where));
      return std::nullopt;
    } else {
      Error(where, "unknown layer type '" + type + "'");
      return std::nullopt;
    }
    if (auto it = layer.find("visible"); it != layer.end() && it->is_boolean() && !it->get<bool>())
      node["active"] = false;
    const double ox = Num(layer, "offsetx");
    const double oy = Num(layer, "offsety");
    // Offsets are in pixels with y down. With 16-pixel tiles, (32, 8) becomes (2, -0.5). The map
    // height plays no part here, because this is a shift and not a point on the map.
    if (ox != 0.0 || oy != 0.0) {
      node["transform"]["position"] = {fielddetail::FloatJson(static_cast<float>(ox / tileWidth_)),
                                       fielddetail::FloatJson(static_cast<float>(-oy / tileHeight_))};
    }
    // Comes last so that a dotted property can reach the grid entry TileLayer has just added,
    // instead of creating a second one.
    Apply(node, Properties(layer, where), where);
    return node;
  }

  // Writes to `node` only after every check and every gid has passed; on false the node is as it
  // was. The format checks come before the size check, so encoded data is reported as such and not
  // as a wrong length.
  bool TileLayer(const json& layer, const std::string& name, const std::string& where, json& node) const {
    if (auto e = Str(layer, "encoding"); !e.empty() && e != "csv") {
      Error(where, "'" + e + "' tile data is not supported; save the map with the CSV tile layer format");
      return false;
    }
    if (!Str(layer, "compression").empty()) {
      Error(where, "compressed tile data is not supported; save the map with the CSV tile layer format");
      return false;
    }
    if (layer.contains("chunks")) {
      Error(where, "chunked (infinite) tile data is not supported");
      return false;
    }
    // The layer's own size replaces the map's where it is given. -1 marks one that is present but
    // invalid, and it is tested before the casts below, which would turn it into a huge number.
    int w = width_;
    int h = height_;
    if (layer.contains("width") && !PositiveInt(layer, "width", w)) w = -1;
    if (layer.contains("height") && !PositiveInt(layer, "height", h)) h = -1;
    auto data = layer.find("data");
    if (w < 0 || h < 0 || data == layer.end() || !data->is_array() ||
        data->size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
      Error(where, "tile data must be an array of width * height gids");
      return false;
    }
    std::vector<int> gids;
    gids.reserve(data->size());
    for (const json& g : *data) {
      // Read as 64 bits, since a gid with flip flags can go up to 0xFFFFFFFF, beyond a signed int.
      std::optional<std::int64_t> gid = fielddetail::IntIn(g, 0, 0xFFFFFFFFLL);
      if (!gid) {
        Error(where, "bad gid " + g.dump());
        return false;
      }
      // Drops the top four bits, and the flips with them: 0x80000005 becomes 5. What is left is at
      // most 0x0FFFFFFF and fits an int.
      gids.push_back(static_cast<int>(static_cast<std::uint32_t>(*gid) & TiledMap::kGidMask));
    }
    node["components"] = json::array({{{"type", TileGrid::kTypeName},
                                       {"width", w},
                                       {"height", h},
                                       {"tileWidth", tileWidth_},
                                       {"tileHeight", tileHeight_},
                                       {"data", std::move(gids)},
                                       {"layerName", name}}});
    return true;
  }

  std::optional<json> ConvertObject(const json& object) const {
    if (!object.is_object()) {
      Error("map", "an object must be a JSON object");
      return std::nullopt;
    }
    const bool hasId = object.contains("id") && object["id"].is_number_integer();
    const std::string where = hasId ? "object " + object["id"].dump() : "object without id";
    // This is Tiled's own "template" key, unrelated to the node's "template" set below from the
    // object's type.
    if (object.contains("template")) {
      Error(where, "Tiled object templates (.tx) are not supported");
      return std::nullopt;
    }
    // "class" is read only when "type" is empty.
    std::string type = Str(object, "type");
    if (type.empty()) type = Str(object, "class");
    for (std::string_view ext : {".json", ".tmj"}) {
      if (type.size() > ext.size() && type.ends_with(ext)) type.resize(type.size() - ext.size());
    }

    const double x = Num(object, "x");
    const double y = Num(object, "y");
    const double w = Num(object, "width");
    const double h = Num(object, "height");
    const double rotation = Num(object, "rotation");
    // The centre as seen from (x, y) before the object is turned.
    double dx = w / 2.0;
    double dy = h / 2.0;
    if (object.contains("gid")) {
      dy = -h / 2.0;  // tile objects hang up from their bottom-left anchor
    } else if (object.contains("polygon") || object.contains("polyline")) {
      dx = dy = 0.0;
    }
    // With y pointing down, this formula turns clockwise. A 32 x 16 rectangle at (100, 50) turned
    // by 90 has dx = 16 and dy = 8, so its centre is (100 - 8, 50 + 16) = (92, 66).
    const double rad = rotation * 3.14159265358979323846 / 180.0;
    const double cx = x + dx * std::cos(rad) - dy * std::sin(rad);
    const double cy = y + dx * std::sin(rad) + dy * std::cos(rad);
    const double wx = cx / tileWidth_;
    // On a map 10 tiles high with 16-pixel tiles, the centre (92, 66) becomes x = 92 / 16 = 5.75
    // and y = (160 - 66) / 16 = 5.875.
    const double wy = (static_cast<double>(height_) * tileHeight_ - cy) / tileHeight_;

    json node = json::object();
    if (!type.empty()) {
      // A misspelt type costs only this object, and the message can still name its id.
      if (!Resources::FindFile(type, {".json", ".tmj"})) {
        Error(where, "type '" + type + "' is not a loadable template; the object is left out");
        return std::nullopt;
      }
      node["template"] = type;
    }
    if (std::string name = Str(object, "name"); !name.empty()) node["name"] = name;
    if (hasId) node["id"] = object["id"];
    node["transform"]["position"] = {fielddetail::FloatJson(static_cast<float>(wx)),
                                     fielddetail::FloatJson(static_cast<float>(wy))};
    // Flipping the y axis reverses the sense of a turn, hence the minus. An unturned object gets
    // no rotation key.
    if (rotation != 0.0) node["transform"]["rotation"] = {0, 0, fielddetail::FloatJson(static_cast<float>(-rotation))};
    if (auto it = object.find("visible"); it != object.end() && it->is_boolean() && !it->get<bool>()) {
      node["active"] = false;
    }
    Apply(node, Properties(object, where), where);
    return node;
  }

  const json& map_;
  std::string_view resourcePath_;
  std::string_view file_;
  // Zero until Run has read them; later steps only read them.
  int width_ = 0;
  int height_ = 0;
  int tileWidth_ = 0;
  int tileHeight_ = 0;
};

}  // namespace

// An exception thrown anywhere in the conversion, for instance by the JSON library, becomes a log
// line and nullopt, so a half-built tree never reaches the caller.
std::optional<json> TiledMap::ToNode(const json& map, std::string_view resourcePath, std::string_view fileLabel) {
  try {
    return Converter(map, resourcePath, fileLabel).Run();
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("{}: map couldn't be read: {}", fileLabel, e.what()));
    return std::nullopt;
  }
}

}  // namespace engine
