/*
 * Turns the placeholders under it into enemies, in a coroutine begun by Start. The MapObject
 * decides the kind: an empty mapObjHealth makes a plain enemy, a whole number there is a boss id.
 * EnemyTemplate maps name and id to a path, and the new enemy is named after the placeholder's
 * type, registered with the GameController and given a ThreeChain where its name asks for one.
 * Handled placeholders are switched off, not destroyed.
 */
#include "world/LoadTiledEnemy.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "world/GameController.h"
#include "world/MapObject.h"
#include "world/MapObjectActive.h"
#include "world/ThreeChain.h"

namespace {

std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks gives an empty string; without this test substr would get npos as
  // its start and throw. Blanks inside the text stay.
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

void Register(engine::GameObject* enemy) {
  auto* marker = enemy->AddComponent<MapObjectActive>();
  // The enemy's own active flag is read at this moment, so anything meant to change it has to come
  // before registration.
  marker->SetPlaced(enemy->activeSelf(), true);
  if (GameController* gc = GameController::Instance.Get()) gc->lstEnemies.emplace_back(enemy);
}

// A "chain3" enemy turns by a ThreeChain of its own; with a boss id a fresh one turns the other way.
void AddThreeChain(engine::GameObject* enemy, const std::string& name, bool reversed) {
  // An enemy whose template already carries a ThreeChain keeps it untouched, direction included.
  if (name.find("chain3") == std::string::npos || enemy->GetComponent<ThreeChain>()) return;
  auto* chain = enemy->AddComponent<ThreeChain>();
  if (reversed) chain->speed = -chain->speed;
}

}  // namespace

std::string LoadTiledEnemy::EnemyTemplate(const std::string& name, int id) {
  std::string resource = name;
  // For "skeleton", id 6 gives "boss2" and adds no score, while id 100 gives "skeleton" and adds
  // 100. A name without "skeleton" keeps its own template whatever the id, and adds 100 as well.
  // Each call counts, so asking only for the path also changes totalEnemy.
  if (id != 100 && name.find("skeleton") != std::string::npos) {
    resource = "boss" + std::to_string(id % 4);
  } else {
    GameData::totalEnemy += 100;
  }
  return "Prefabs/Enemies/" + resource;
}

void LoadTiledEnemy::Start() { StartCoroutine(LoadMapEnemy()); }

engine::Coroutine LoadTiledEnemy::LoadMapEnemy() {
  int placed = 0;
  // A copy of the child list is walked, so the loop does not depend on the hierarchy staying
  // unchanged.
  for (engine::Transform* holder : std::vector(transform()->Children())) {
    engine::GameObject* placeholder = holder->gameObject();
    auto* data = placeholder->GetComponent<MapObject>();
    if (!data) {
      engine::Debug::LogError("enemy placeholder '" + placeholder->name + "' has no MapObject");
      placeholder->SetActive(false);
      continue;
    }
    const engine::Vector3 at = holder->position();
    if (!data->mapObjHealth.empty()) {
      int id = 0;
      const std::string& text = data->mapObjHealth;
      auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
      // Text after the digits is an error as well: "2b" places no enemy and just switches the
      // placeholder off.
      if (ec != std::errc() || ptr != text.data() + text.size()) {
        engine::Debug::LogError("enemy placeholder '" + placeholder->name + "': boss id '" + text +
                                "' is not a whole number");
        placeholder->SetActive(false);
        continue;
      }
      engine::GameObject* enemy = engine::Instantiate(engine::TemplateRef(EnemyTemplate(data->mapObjType, id)), at,
                                                      engine::Quaternion::identity());
      if (enemy) {
        // The name stays the placeholder's type even when the template is one of the bosses.
        enemy->name = data->mapObjType;
        Register(enemy);
        AddThreeChain(enemy, data->mapObjType, true);
        ++placed;
      }
    } else {
      engine::GameObject* enemy = engine::Instantiate(
          engine::TemplateRef(EnemyTemplate(Trimmed(data->mapObjType), 100)), at, engine::Quaternion::identity());
      if (enemy) {
        enemy->name = data->mapObjType;
        if (data->mapObjType.find("shoot_fire") != std::string::npos && GameData::shootFireHasRespawn) {
          if (BrumoPlayerController* hero = BrumoPlayerController::Instance.Get()) {
            // With the hero at x 20 the enemy starts at 13.5, at the placeholder's height and
            // depth. Without a hero it stays at the placeholder.
            enemy->transform()->SetPosition({hero->playerPosition().x - 6.5f, at.y, at.z});
          }
        }
        AddThreeChain(enemy, data->mapObjType, false);
        Register(enemy);
        ++placed;
      }
    }
    // Reached also when no enemy could be made, so the placeholder disappears either way.
    placeholder->SetActive(false);
  }
  engine::Trace::Event("enemies_placed", {{"count", placed}});
  // The only suspension point, and what makes this function a coroutine. The placeholders have all
  // been handled by now, so they are replaced in one go and not over several frames.
  co_await engine::NextFrame{};
}
