/*
 * Dresses the parallax layers for the level's map kind. Awake lets one manager claim Instance, and
 * Start runs SetBG for that one alone. SetBG turns the kind in GameData::typeMap into an index
 * into `lst`, hands that set's pictures to the layers in `bgList` by position, applies the special
 * cases for the wedding castle and boss maps, and then resets the layers' positions. Hiding and
 * showing later touch just the second layer.
 */
#include "camera/BackGroundManager.h"

#include "camera/ParallaxBg.h"
#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MapLevel.h"

namespace {
using Kind = MapLevel::TypeMap;
constexpr int Of(Kind kind) { return static_cast<int>(kind); }
// The wedding castle's far layer stands this high, out of the usual view.
constexpr float kWeddingFarLayerY = 4.8f;
}  // namespace

void BackGroundManager::SpirteImage::Fields(engine::FieldVisitor& f) {
  f("nameSprite", nameSprite);
  f("id", id);
  f("imgBg", imgBg);
}

void BackGroundManager::Fields(engine::FieldVisitor& f) {
  f("lst", lst);
  f("cam", cam);
  f("bgList", bgList);
}

// The result is a position in `lst`, not a SpirteImage's `id`, so reordering the scene's list
// changes which pictures a map gets.
int BackGroundManager::SetForMapKind(int mapKind) {
  switch (static_cast<Kind>(mapKind)) {
    case Kind::MAP_WINTER: return 1;
    case Kind::MAP_SPRING: return 0;
    case Kind::MAP_DUNGOEN: return 3;
    case Kind::MAP_DESERT: return 2;
    case Kind::MAP_GHOST_CASTLE: return 4;
    case Kind::MAP_WEDDING_CASTLE: return 5;
    case Kind::MAP_WINTER_NOEL: return 6;
    default: return -1;
  }
}

void BackGroundManager::Awake() {
  // The handle reads empty once the manager it held is gone, so the manager of a reloaded scene
  // does not take its destroyed predecessor for a living one.
  if (BackGroundManager* other = Instance.Get(); other && other != this && !other->IsDestroyed()) {
    engine::Debug::LogWarning("BackGroundManager: a second manager in the scene removes itself");
    Destroy(gameObject());
    return;
  }
  Instance = this;
}

void BackGroundManager::OnDestroy() {
  // A duplicate that removed itself in Awake comes through here too, and must not clear the handle
  // of the manager that stayed.
  if (Instance.Get() == this) Instance = nullptr;
}

void BackGroundManager::Start() {
  // A duplicate that gave up in Awake must not dress the layers from its own lists, even if Start
  // still reaches it.
  if (Instance.Get() != this) return;
  SetBG();
}

ParallaxBg* BackGroundManager::Layer(std::size_t index) const {
  // Gives null both for an index past the end and for an empty handle, so callers need a single
  // check.
  return index < bgList.size() ? bgList[index].Get() : nullptr;
}

void BackGroundManager::SetBG() {
  const int kind = GameData::typeMap;
  const int set = SetForMapKind(kind);
  if (kind == Of(Kind::MAP_WEDDING_CASTLE) || kind == Of(Kind::MAP_WINTER_NOEL)) {
    engine::Debug::Log("wedding{}", lst.size());
  }
  // This name goes to the trace alone; a picture set found below replaces it with its own.
  std::string chosen = kind == Of(Kind::BOSS_MAP) ? "boss" : "scene";
  if (set >= 0) {
    if (static_cast<std::size_t>(set) >= lst.size()) {
      engine::Debug::LogError("BackGroundManager: no picture set {} for map kind {}; the layers keep theirs", set, kind);
    } else {
      const SpirteImage& images = lst[static_cast<std::size_t>(set)];
      chosen = images.nameSprite;
      if (images.imgBg.size() < bgList.size()) {
        engine::Debug::LogError("BackGroundManager: set '{}' has {} pictures for {} layers", images.nameSprite,
                                images.imgBg.size(), bgList.size());
      }
      // Stops at the shorter list: with 3 layers and 2 pictures, layers 0 and 1 change and layer 2
      // keeps what it had.
      for (std::size_t k = 0; k < bgList.size() && k < images.imgBg.size(); ++k) {
        if (ParallaxBg* layer = Layer(k)) layer->InitBacgroundImage(images.imgBg[k]);
      }
      if (kind == Of(Kind::MAP_WEDDING_CASTLE)) {
        if (ParallaxBg* far = Layer(0)) {
          // Each tile keeps its own x, so the row stays spread out while its height changes.
          for (const auto& tile : far->childBg) {
            if (engine::Transform* t = tile.Get()) t->SetPosition({t->position().x, kWeddingFarLayerY, 0.0f});
          }
        }
      }
    }
  }
  if (kind == Of(Kind::BOSS_MAP)) {
    // The boss backdrop stands alone: no parallax tiles in front of it.
    for (const auto& handle : bgList) {
      ParallaxBg* layer = handle.Get();
      if (!layer) continue;
      for (const auto& tile : layer->childBg) {
        if (engine::Transform* t = tile.Get()) {
          if (auto* renderer = t->gameObject()->GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
        }
      }
    }
  }
  // Runs for every map kind, and last, after the wedding castle's tiles have been raised.
  for (const auto& handle : bgList) {
    if (ParallaxBg* layer = handle.Get()) layer->ResetBgPosition();
  }
  engine::Trace::Event("backdrop_chosen", {{"mapKind", kind}, {"backdrop", chosen}});
}

void BackGroundManager::HideParralaxBg() {
  if (ParallaxBg* layer = Layer(1)) layer->hideBg();
}

void BackGroundManager::ShowParralaxBg() {
  if (ParallaxBg* layer = Layer(1)) layer->showBg();
}
