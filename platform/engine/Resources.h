#pragma once
// Everything loaded by path from the assets folder: templates (".json" nodes or Tiled ".tmj"
// maps), JSON and text tables, settings assets. Paths have no extension and use "/"; they must
// stay inside the root ("..", absolute paths and backslashes are refused), since outside input can
// reach them. Parsed files are cached until UnloadUnusedAssets or SetRoot. A missing or broken
// resource is a logged error and an empty result.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Fields.h"
#include "platform/engine/SceneData.h"

namespace engine {

class Resources final {
 public:
  // The assets folder; BRUMO_ASSETS_DIR until set. Setting it empties the caches.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();

  // "<path>.json" (a node) or "<path>.tmj" (a Tiled map, converted to a node).
  static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  // "<path>.json", "<path>.txt", then the path as it is.
  static std::optional<std::string> LoadText(std::string_view path);
  // "<path>.json", "<path>.tmj", then the path as it is.
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  // The same without a copy; `fileLabel` gets the file found ("Scenes/Demo.json").
  static std::shared_ptr<const nlohmann::json> LoadJsonShared(std::string_view path, std::string* fileLabel = nullptr);

  // A settings asset: "<typeName>.json" at the root read into a new T through its Fields.
  // nullptr when there is none (a warning, not an error: the game makes a blank one).
  template <class T>
  static std::shared_ptr<T> LoadSettings(std::string_view typeName) {
    std::string label;
    std::shared_ptr<const nlohmann::json> json = LoadSettingsJson(typeName, &label);
    if (!json) return nullptr;
    auto settings = std::make_shared<T>();
    LoadContext ctx(label);
    ReadFields(*settings, *json, ctx, typeName);
    ctx.ResolveReferences();
    return settings;
  }

  static void UnloadUnusedAssets();
  // Any of the forms above exists. An unsafe path is an error and false.
  static bool Exists(std::string_view path);
  // The first "<path><ext>" that is a file, as a label relative to the root; no error when none.
  static std::optional<std::string> FindFile(std::string_view path, std::initializer_list<std::string_view> extensions);
  // False (and a logged error) for a path that could leave the root.
  static bool IsSafePath(std::string_view path);

 private:
  static std::shared_ptr<const nlohmann::json> LoadSettingsJson(std::string_view typeName, std::string* fileLabel);
};

}  // namespace engine
