// Every scene and level of the game draws its own art: no object asks for a sprite that has no
// picture (which would draw as a flat placeholder), and every animator frame has one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Backdrop.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileRenderer.h"
#include "platform/ui/Image.h"
#include "tests/support/TestGame.h"

namespace {

std::string PathOf(const engine::GameObject* go) {
  std::string path = go->name;
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) {
    path = t->gameObject()->name + "/" + path;
  }
  return path;
}

bool Drawn(const std::string& sprite) {
  auto info = engine::Sprites::Find(sprite);
  return info && info->HasPicture();
}

class GameArtTest : public support::GameTest {
 protected:
  GameArtTest() {
    app::RegisterGameComponents();
    scenes = app::RegisterGameScenes(BRUMO_ASSETS_DIR);
  }

  // "<where>: <object>: <what> asks for '<sprite>'" for every sprite without a picture in use now.
  void Collect(const std::string& where) {
    auto add = [&](const engine::GameObject* go, const std::string& what, const std::string& sprite) {
      if (!Drawn(sprite)) problems.insert(where + ": " + PathOf(go) + ": " + what + " asks for '" + sprite + "'");
    };
    for (engine::SpriteRenderer* r : engine.FindObjectsOfType<engine::SpriteRenderer>(true)) {
      add(r->gameObject(), "SpriteRenderer", r->sprite);
    }
    for (engine::Image* i : engine.FindObjectsOfType<engine::Image>(true)) {
      // An image without a sprite is a plain panel of its colour, by design.
      if (!i->sprite.empty()) add(i->gameObject(), "Image", i->sprite);
    }
    for (engine::Backdrop* b : engine.FindObjectsOfType<engine::Backdrop>(true)) add(b->gameObject(), "Backdrop", b->sprite);
    for (engine::TileRenderer* t : engine.FindObjectsOfType<engine::TileRenderer>(true)) {
      for (const engine::TileRenderer::Tile& tile : t->tiles) add(t->gameObject(), "tile", tile.sprite);
    }
    for (engine::Animator* a : engine.FindObjectsOfType<engine::Animator>(true)) {
      const engine::AnimatorController* c = a->runtimeController();
      if (!c) continue;
      for (const engine::AnimatorStateData& s : c->states) {
        for (const std::string& frame : s.clip.frames) add(a->gameObject(), "animator state " + s.name, frame);
      }
    }
  }

  std::vector<std::string> scenes;
  std::set<std::string> problems;
};

TEST_F(GameArtTest, EverySceneDrawsOnlySpritesWithPictures) {
  ASSERT_FALSE(scenes.empty());
  for (const std::string& scene : scenes) {
    if (!LoadScene(scene)) {
      ADD_FAILURE() << scene << " did not load";
      continue;
    }
    // The first frames make what scenes build at start (tile layers, panels, copies).
    Step(3);
    Collect("scene " + scene);
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(GameArtTest, EveryLevelDrawsOnlySpritesWithPictures) {
  std::vector<int> levels;
  for (const auto& e : std::filesystem::directory_iterator(std::string(BRUMO_ASSETS_DIR) + "/LevelObject")) {
    const std::string stem = e.path().stem().string();
    if (e.path().extension() == ".tmj" && stem.rfind("Level", 0) == 0 && stem.size() > 5 &&
        std::all_of(stem.begin() + 5, stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      levels.push_back(std::stoi(stem.substr(5)));
    }
  }
  ASSERT_FALSE(levels.empty());
  std::sort(levels.begin(), levels.end());
  for (int level : levels) {
    GameData::level = level;
    if (!LoadScene("MainPlay")) {
      ADD_FAILURE() << "level " << level << " did not load";
      continue;
    }
    Step(3);
    Collect("level " + std::to_string(level));
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
