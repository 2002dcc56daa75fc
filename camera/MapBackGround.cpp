/*
 * Picks the picture drawn behind the level from the map kinds in GameData. Start chooses one for a
 * boss map or for a run resumed inside a secret area, and otherwise switches the renderer off. The
 * ShowBg methods change the picture later through Show, which switches the renderer on again.
 * Pictures are plain sprite names, written to whichever of two renderer types is in use.
 */
#include "camera/MapBackGround.h"

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/render/Backdrop.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MapLevel.h"

namespace {
constexpr int kBossMap = static_cast<int>(MapLevel::TypeMap::BOSS_MAP);
constexpr int kUnderWater = static_cast<int>(MapLevel::TypeMapHidden::UNDER_WATER_MAP);
constexpr int kUnderHidden = static_cast<int>(MapLevel::TypeMapHidden::UNDER_HIDDEN_MAP);
constexpr int kSky = static_cast<int>(MapLevel::TypeMapHidden::SKY_MAP);
constexpr int kHidden = static_cast<int>(MapLevel::TypeMapHidden::HIDDEN_MAP);
}  // namespace

void MapBackGround::Fields(engine::FieldVisitor& f) {
  f("sprVillage", sprVillage);
  f("sprIce", sprIce);
  f("sprBossMap", sprBossMap);
  f("sprUnderWatter", sprUnderWatter);
  f("sprHiddenMap", sprHiddenMap);
  f("sprSkyMap", sprSkyMap);
  f("lstImgSpring", lstImgSpring);
  f("img", img);
}

std::string MapBackGround::SpriteOf(const engine::Renderer* renderer) {
  // A null renderer or one of another type fails both casts and gives an empty name.
  if (const auto* s = dynamic_cast<const engine::SpriteRenderer*>(renderer)) return s->sprite;
  if (const auto* b = dynamic_cast<const engine::Backdrop*>(renderer)) return b->sprite;
  return {};
}

void MapBackGround::SetSprite(engine::Renderer* renderer, const std::string& sprite) {
  if (auto* s = dynamic_cast<engine::SpriteRenderer*>(renderer)) s->sprite = sprite;
  if (auto* b = dynamic_cast<engine::Backdrop*>(renderer)) b->sprite = sprite;
}

void MapBackGround::Start() {
  Instance = this;
  if (engine::GameObject* hero = engine::GameObject::FindWithTag("BrumoPlayer")) player = hero->transform();

  const bool resumed = GameData::hasUseRevival || GameData::isCheckPoint;
  const int kind = GameData::typeUnderMap;
  std::string chosen;
  // The boss map is tested first and so wins over the secret-area cases. When no case applies,
  // `chosen` stays empty and the renderer is switched off below.
  if (GameData::typeMap == kBossMap) {
    chosen = sprBossMap;
  } else if (resumed && GameData::inSecretMap && kind == kUnderWater) {
    chosen = sprUnderWatter;
  } else if (resumed && GameData::inSecretMap && kind == kUnderHidden) {
    chosen = sprHiddenMap;
  } else if (GameData::hasUseRevival && GameData::inSecretMap && kind == kSky) {
    chosen = sprSkyMap;
  }
  engine::Renderer* renderer = img.Get();
  if (!chosen.empty()) {
    if (renderer) SetSprite(renderer, chosen);
    engine::Trace::Event("backdrop_chosen", {{"mapKind", GameData::typeMap}, {"backdrop", chosen}});
  } else if (renderer) {
    renderer->SetEnabled(false);
  }
  sprCurrentMap = SpriteOf(GetComponent<engine::Renderer>());
}

void MapBackGround::OnDestroy() {
  // Another background's Start may have taken Instance since, so only the present holder clears
  // it.
  if (Instance.Get() == this) Instance = nullptr;
}

void MapBackGround::Show(const std::string& sprite) {
  if (engine::Renderer* renderer = img.Get()) {
    // Start may have switched the renderer off, and a new sprite alone would then not be seen.
    renderer->SetEnabled(true);
    SetSprite(renderer, sprite);
  }
  engine::Trace::Event("backdrop_chosen", {{"mapKind", GameData::typeMap}, {"backdrop", sprite}});
}

void MapBackGround::ShowBgHiddenMap() {
  const int kind = GameData::typeUnderMap;
  if (kind == kUnderWater) {
    Show(sprUnderWatter);
  } else if (kind == kUnderHidden || kind == kHidden) {
    Show(sprHiddenMap);
  }
  // Runs for every kind, even when no picture was changed above.
  gameObject()->SetActive(true);
}

void MapBackGround::ShowBgSkyMap() {
  // Other kinds leave the present picture as it is.
  if (GameData::typeUnderMap == kSky) Show(sprSkyMap);
}

void MapBackGround::ShowBgBossMap() {
  if (GameData::typeMap == kBossMap) Show(sprBossMap);
}
