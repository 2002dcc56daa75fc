#pragma once
// Replaces each enemy placeholder under it by an enemy from "Prefabs/Enemies/".
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

class LoadTiledEnemy final : public engine::Component {
 public:
  // The template path for a placeholder name and boss id (100: a plain enemy).
  static std::string EnemyTemplate(const std::string& name, int id);

  engine::Coroutine LoadMapEnemy();

  void Start() override;
};
