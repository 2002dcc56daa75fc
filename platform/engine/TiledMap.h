#pragma once
// Tiled level maps (.tmj: orthogonal, not infinite, CSV layer data) turned into a template node, so
// maps and JSON templates share one instantiation path.
//
// - One tile is one world unit; Tiled's y points down, ours up: world x = px / tilewidth,
//   world y = (mapHeight * tileheight - py) / tileheight. The map's root sits at its bottom-left.
// - The root is named after the map file (or its "name" property) and gets the component named by
//   the "rootComponent" property; the other map properties are that component's fields.
// - A tile layer becomes a child with a TileGrid. An object layer becomes a child holding its
//   objects; a group layer a child holding its layers. A layer's offset moves its child, a hidden
//   layer or object is inactive.
// - An object with a type (or class) becomes a copy of the template at that resource path; one
//   without is an empty marker. Its name is the object's name (else the template's) and its node
//   "id" is the object id, so object properties can refer to it.
// - Position: rectangles, ellipses and points at their centre, (x + w/2, y + h/2) in Tiled's
//   coordinates, turned with the object's rotation about (x, y); tile objects are anchored at their
//   bottom-left corner, so their centre is (x + w/2, y - h/2); polygons and polylines at (x, y).
//   Tiled turns clockwise, so the rotation becomes -rotation about z.
// - Custom properties of objects and layers: "tag" and "layer" set the object's tag and layer;
//   "Type.field" sets a field of component Type (added when the template lacks it); a plain
//   "field" goes to the first component that declares it, once the copy is built. Values: string,
//   int, float, bool as they are; color "#AARRGGBB" as "#RRGGBBAA"; object as a reference to that
//   object's node (0 for none); file as a resource path: relative to the map's folder, without a
//   .json/.tmj extension.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace engine {

class TiledMap final {
 public:
  // Tiled keeps flip flags in the top bits of a gid.
  static constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;

  // The map as a template node; nullopt (errors logged, naming `fileLabel`) when the map can't be
  // used at all. Bad layers and objects are left out with an error.
  static std::optional<nlohmann::json> ToNode(const nlohmann::json& map, std::string_view resourcePath,
                                              std::string_view fileLabel);
};

}  // namespace engine
