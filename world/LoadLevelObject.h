#pragma once
// Loads the current level's template into the play scene when the scene is created.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class LoadLevelObject final : public engine::Component {
 public:
  std::string path;
  engine::Handle<engine::Transform> posMap;
  // Load the plain level even for a Christmas level, and keep the map kinds as they are.
  bool check = false;

  // The loaded template's root; empty when the template is missing.
  engine::Handle<engine::GameObject> level;

  void Fields(engine::FieldVisitor& f) override {
    f("path", path);
    f("posMap", posMap);
    f("check", check);
  }
  void Awake() override;

  // Where a level's template lives: a Christmas event level's apart from the ordinary ones.
  static std::string Resource(int levelNumber, bool eventLevel);
};
