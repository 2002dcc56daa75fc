// The backdrops: a parallax layer's step and wrap, the manager's picture sets by map kind, the
// boss and secret-area picture, the small decoration keepers, and the shipped play scene with its
// backdrops in level 1, level 2 and the boss level, loaded again and again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "camera/BackGroundManager.h"
#include "camera/ContastVerticalTransformObject.h"
#include "camera/FollowPlayer.h"
#include "camera/MapBackGround.h"
#include "camera/ParallaxBg.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/render/Backdrop.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestGame.h"

using engine::Vector3;

namespace {

// Small hand-made backdrops with round numbers, so wraps and picture choices can be worked out by
// hand. The helpers return live components that the tests move and read directly.
class BackdropsTest : public support::GameTest {
 protected:
  // A camera and one layer of three tiles `tileWidth` wide, lined up at the camera's x.
  ParallaxBg* MakeLayer(float effect, float tileWidth, engine::GameObject*& camera, engine::Transform* parent = nullptr) {
    // `camera` goes in and out: the first call makes it and later calls share it, so all layers of
    // one test follow the same camera.
    if (!camera) {
      camera = MakeObject("Main Camera");
      camera->transform()->SetPosition({0.0f, -2.0f, -10.0f});
    }
    engine::GameObject* go = MakeObject("Layer", parent);
    auto* layer = Add<ParallaxBg>(go);
    layer->cam = camera;
    layer->parrallaxEffect = effect;
    layer->lengthBG = tileWidth;
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* tile = MakeObject("Tile" + std::to_string(k), go->transform());
      auto* r = Add<engine::SpriteRenderer>(tile);
      r->sprite = "bg_hills";
      r->drawMode = engine::SpriteDrawMode::Tiled;
      r->size = {tileWidth, 1.0f};
      // The order matters. The reset lays the tiles out by index, first one on the left and second
      // in the middle.
      layer->childBg.emplace_back(tile->transform());
    }
    return layer;
  }
  // The backdrop picture on a strip that shows "start", with a picture name per kind; after its
  // first frame.
  MapBackGround* MakePicture(engine::Backdrop*& strip) {
    // The fields are filled inside the batch, so the component has all its pictures when it
    // chooses one in its first frame. `strip` is handed back to the caller for the checks.
    engine.BeginBatch();
    engine::GameObject* go = MakeObject("MapBackGround");
    strip = Add<engine::Backdrop>(go);
    strip->sprite = "start";
    auto* bg = Add<MapBackGround>(go);
    bg->sprBossMap = "boss";
    bg->sprUnderWatter = "water";
    bg->sprHiddenMap = "hidden";
    bg->sprSkyMap = "sky";
    bg->img = strip;
    engine.EndBatch();
    Step();
    return bg;
  }
  float LayerX(const ParallaxBg* layer) const { return layer->transform()->position().x; }
  static std::string TileSprite(const ParallaxBg* layer, int k) {
    return layer->childBg[static_cast<std::size_t>(k)]->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite;
  }
  static bool TileShown(const ParallaxBg* layer, int k) {
    return layer->childBg[static_cast<std::size_t>(k)]->gameObject()->GetComponent<engine::SpriteRenderer>()->enabled();
  }
};

TEST_F(BackdropsTest, ALayerFollowsItsShareOfTheCameraAndWrapsOneTileAtATime) {
  engine::GameObject* camera = nullptr;
  ParallaxBg* layer = MakeLayer(0.5f, 10.0f, camera);
  // The reset spreads the three tiles one width apart around the layer, sets the wrap origin and
  // takes the camera's height of -2.
  layer->ResetBgPosition();
  EXPECT_FLOAT_EQ(layer->childBg[0]->localPosition.x, -10.0f);
  EXPECT_FLOAT_EQ(layer->childBg[1]->localPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(layer->childBg[2]->localPosition.x, 10.0f);

  struct Case {
    float camX;
    float layerX;
  };
  // Half the camera's x until the camera passes 20; then the wrap origin moves one tile on.
  const std::vector<Case> cases{{5.0f, 2.5f}, {12.0f, 6.0f}, {20.0f, 10.0f}, {21.0f, 20.5f}, {25.0f, 22.5f}};
  // The layer stands at its wrap origin plus half the camera's x. At 20 the camera has gained 10
  // on the layer, which is not yet more than a tile. At 21 it has gained 10.5, so the origin moves
  // from 0 to 10 and the layer stands at 10 + 10.5 = 20.5 in the same frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camX);
    camera->transform()->SetPosition({c.camX, -2.0f, -10.0f});
    Step();
    EXPECT_FLOAT_EQ(LayerX(layer), c.layerX);
    EXPECT_FLOAT_EQ(layer->transform()->position().y, -2.0f) << "the height taken at the reset";
  }
  EXPECT_FLOAT_EQ(layer->startPos, 10.0f);

  // Its tiles cover the view wherever the camera goes on.
  for (float x = 25.0f; x < 400.0f; x += 0.75f) {
    // The camera gains 0.375 on the layer in each step of 0.75. That is far less than a tile, so
    // one wrap a frame is enough to keep up.
    camera->transform()->SetPosition({x, -2.0f, -10.0f});
    Step();
    // Three tiles of 10 reach 15 to each side. The layer is at most one tile away from the camera,
    // which leaves at least 5 covered on either side; 4.9 keeps clear of rounding.
    const float left = LayerX(layer) - 15.0f;
    const float right = LayerX(layer) + 15.0f;
    ASSERT_LE(left, x - 4.9f) << "camera at " << x;
    ASSERT_GE(right, x + 4.9f) << "camera at " << x;
  }
}

TEST_F(BackdropsTest, ALayerShownFarAwayWalksBackATileAFrameAndHidingPausesIt) {
  engine::GameObject* camera = nullptr;
  ParallaxBg* layer = MakeLayer(0.5f, 10.0f, camera);
  // With this on, the height follows the camera in each frame instead of staying as it was at the
  // reset.
  layer->FollowVertical = true;
  layer->ResetBgPosition();
  Step();
  layer->hideBg();
  EXPECT_TRUE(layer->pause);
  EXPECT_FALSE(layer->gameObject()->activeSelf());

  // The camera goes far off while the layer is hidden, so the layer has a long way to catch up
  // when it is shown.
  camera->transform()->SetPosition({100.0f, -3.0f, -10.0f});
  Step(3);
  layer->showBg();
  EXPECT_FALSE(layer->pause);
  EXPECT_TRUE(layer->gameObject()->activeSelf());
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    Step();
    seen.push_back(LayerX(layer));
  }
  // The layer's x is the wrap origin plus 50, half the camera's 100. The origin goes 90, 80, 70,
  // 60, one tile a frame. At 60 it is exactly a tile away from 50, which is no longer too far, so
  // the layer rests at 110.
  EXPECT_EQ(seen, (std::vector<float>{140.0f, 130.0f, 120.0f, 110.0f, 110.0f, 110.0f}));
  EXPECT_FLOAT_EQ(layer->startPos, 60.0f);
  EXPECT_FLOAT_EQ(layer->transform()->position().y, -3.0f) << "follows the camera's height";
}

TEST_F(BackdropsTest, TheManagerPicksTheSetOfTheMapKindAndBlanksBossLevels) {
  struct Case {
    int mapKind;
    std::string far;   // the first layer's picture afterwards
    bool tilesShown;
    std::string traced;
  };
  // Kinds 5 and 6 do not follow the order of the sets: 6 takes set 0 and 5 takes set 1. Kind 7, a
  // boss level, hides the tiles without changing their pictures. Kind 3 has no set and leaves the
  // scene as it was.
  const std::vector<Case> cases{
      {6, "far0", true, "set0"},   {5, "far1", true, "set1"},  {10, "far2", true, "set2"},
      {9, "far3", true, "set3"},   {11, "far4", true, "set4"}, {12, "far5", true, "set5"},
      {13, "far6", true, "set6"},  {7, "scene", false, "boss"}, {3, "scene", true, "scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapKind);
    ClearCaptured();
    // Set before the manager exists, because it chooses its set at start-up.
    GameData::typeMap = c.mapKind;
    // Everything is built in one batch, so the manager finds its layers, tiles and sets complete
    // when it starts.
    engine.BeginBatch();
    engine::GameObject* camera = nullptr;
    engine::GameObject* root = MakeObject("BackGroundManager");
    auto* manager = Add<BackGroundManager>(root);
    ParallaxBg* far = MakeLayer(0.85f, 20.0f, camera, root->transform());
    ParallaxBg* near = MakeLayer(0.6f, 20.0f, camera, root->transform());
    for (ParallaxBg* layer : {far, near}) {
      // A marker picture that is in none of the sets. If it is still there afterwards, the manager
      // left the tile alone.
      for (const auto& tile : layer->childBg) tile->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite = "scene";
    }
    manager->bgList = {far, near};
    for (int s = 0; s < 7; ++s) {
      // The pictures of a set are in the order of the layers: the first goes to the far layer, the
      // second to the near one.
      manager->lst.push_back({"set" + std::to_string(s), s, {"far" + std::to_string(s), "near" + std::to_string(s)}});
    }
    engine.EndBatch();
    Step();

    EXPECT_EQ(BackGroundManager::Instance.Get(), manager);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(TileSprite(far, k), c.far);
      EXPECT_EQ(TileShown(far, k), c.tilesShown);
      EXPECT_EQ(TileShown(near, k), c.tilesShown);
    }
    // Both layers must draw from the same set: "far4" goes with "near4".
    if (c.far != "scene") { EXPECT_EQ(TileSprite(near, 1), "near" + c.far.substr(3)); }
    EXPECT_FLOAT_EQ(far->lengthBG, 20.0f) << "the tile's drawn width";
    // Set while the layer still stood at the origin.
    const float tileY = far->childBg[0]->localPosition.y;
    EXPECT_FLOAT_EQ(tileY, c.mapKind == 12 ? 4.8f : 0.0f) << "the wedding castle's far layer stands high";
    const auto traced = TraceEvents("backdrop_chosen");
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0]["mapKind"], c.mapKind);
    EXPECT_EQ(traced[0]["backdrop"], c.traced);

    // The secret-area travel hides and brings back the second layer only.
    manager->HideParralaxBg();
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_TRUE(far->gameObject()->activeSelf());
    manager->ShowParralaxBg();
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(near->pause);

    // The old manager must be gone before the next case, since a new one that finds another in
    // place removes itself.
    engine::Component::DestroyImmediate(root);
    engine::Component::DestroyImmediate(camera);
  }
}

TEST_F(BackdropsTest, AManagerWithAMissingSetKeepsThePicturesAndSaysSo) {
  GameData::typeMap = 11;  // set 4, of which the scene has only two
  engine::GameObject* camera = nullptr;
  engine.BeginBatch();
  engine::GameObject* root = MakeObject("BackGroundManager");
  auto* manager = Add<BackGroundManager>(root);
  ParallaxBg* far = MakeLayer(0.85f, 20.0f, camera, root->transform());
  manager->bgList = {far};
  // Two sets stand where index 4 is asked for. The manager must not read past the end of the list.
  manager->lst = {{"a", 0, {"a0"}}, {"b", 1, {"b0"}}};
  engine.EndBatch();
  Step();
  // The picture MakeLayer() gave the tile, so nothing was changed on the way to the error.
  EXPECT_EQ(TileSprite(far, 0), "bg_hills");
  EXPECT_FALSE(Logged(engine::LogLevel::Error).empty());
}

TEST_F(BackdropsTest, ASecondManagerInTheSceneRemovesItselfAndTheFirstStays) {
  engine::GameObject* first = MakeObject("First");
  auto* one = Add<BackGroundManager>(first);
  engine::GameObject* second = MakeObject("Second");
  Add<BackGroundManager>(second);
  // Gives the second manager a frame to be removed before the scene is searched.
  Step();
  EXPECT_EQ(BackGroundManager::Instance.Get(), one);
  EXPECT_TRUE(BackGroundManager::Instances.Get() == one);
  EXPECT_TRUE(engine::GameObject::Find("First") != nullptr);
  EXPECT_TRUE(engine::GameObject::Find("Second") == nullptr);

  // Once the first is gone, a new manager takes over instead of removing itself.
  engine::Component::DestroyImmediate(first);
  engine::GameObject* third = MakeObject("Third");
  auto* three = Add<BackGroundManager>(third);
  Step();
  EXPECT_EQ(BackGroundManager::Instance.Get(), three);
  EXPECT_TRUE(engine::GameObject::Find("Third") != nullptr);
}

TEST_F(BackdropsTest, TheBackdropPictureFollowsTheMapKindAndHowTheLevelWasResumed) {
  struct Case {
    std::string name;
    int mapKind;
    int secretKind;
    bool revived;
    bool checkPoint;
    bool inSecret;
    std::string shown;  // empty: the picture is off
  };
  // Outside a boss level the picture appears only when the hero comes back inside a secret area.
  // Water shows after a revival and at a check point alike. The sky shows after a revival but not
  // at a check point.
  const std::vector<Case> cases{
      {"boss level", 7, -2, false, false, false, "boss"},
      {"plain start", 6, 3, false, false, false, ""},
      {"revived under water", 6, 2, true, false, true, "water"},
      {"check point under water", 6, 2, false, true, true, "water"},
      {"check point underground", 6, 3, false, true, true, "hidden"},
      {"revived in the sky", 6, 4, true, false, true, "sky"},
      {"check point in the sky", 6, 4, false, true, true, ""},
      {"revived on the main map", 6, 2, true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All five globals are set before MakePicture(), whose first frame makes the choice.
    GameData::typeMap = c.mapKind;
    GameData::typeUnderMap = c.secretKind;
    GameData::hasUseRevival = c.revived;
    GameData::isCheckPoint = c.checkPoint;
    GameData::inSecretMap = c.inSecret;
    engine::Backdrop* strip = nullptr;
    MapBackGround* bg = MakePicture(strip);
    engine::GameObject* go = bg->gameObject();
    EXPECT_EQ(MapBackGround::Instance.Get(), bg);
    EXPECT_EQ(strip->enabled(), !c.shown.empty());
    // A picture that is off keeps the sprite it had, so "start" also shows that nothing was
    // swapped behind the scenes.
    EXPECT_EQ(strip->sprite, c.shown.empty() ? "start" : c.shown);
    EXPECT_EQ(bg->CurrentSprite(), strip->sprite);
    engine::Component::DestroyImmediate(go);
  }
}

TEST_F(BackdropsTest, EnteringASecretAreaShowsItsPictureByKind) {
  struct Case {
    int secretKind;
    std::string hidden;  // after ShowBgHiddenMap; empty: unchanged and off
    std::string sky;     // after ShowBgSkyMap
  };
  // Kinds 3 and 8 share the underground picture. Kind 4 is left alone by ShowBgHiddenMap() and
  // answers to ShowBgSkyMap(), and -2 answers to neither.
  const std::vector<Case> cases{{2, "water", ""}, {3, "hidden", ""}, {8, "hidden", ""}, {4, "", "sky"}, {-2, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secretKind);
    GameData::typeMap = 6;
    GameData::typeUnderMap = c.secretKind;
    engine::Backdrop* strip = nullptr;
    MapBackGround* bg = MakePicture(strip);
    engine::GameObject* go = bg->gameObject();
    go->SetActive(false);  // as the hero leaves it behind after an earlier visit

    bg->ShowBgHiddenMap();
    EXPECT_TRUE(go->activeSelf()) << "the object always comes on";
    EXPECT_EQ(strip->enabled(), !c.hidden.empty());
    EXPECT_EQ(strip->sprite, c.hidden.empty() ? "start" : c.hidden);
    Step();
    EXPECT_EQ(strip->enabled(), !c.hidden.empty()) << "its own first frame does not switch it off again";

    // Switched off again so that the second call has to turn the strip on by itself.
    strip->SetEnabled(false);
    bg->ShowBgSkyMap();
    EXPECT_EQ(strip->enabled(), !c.sky.empty());
    // The sprite is checked only for the sky kind. For the others it may still be the one the
    // first call set.
    if (!c.sky.empty()) { EXPECT_EQ(strip->sprite, c.sky); }
    engine::Component::DestroyImmediate(go);
  }
}

TEST_F(BackdropsTest, DecorationsKeepTheirDistanceToTheHeroAndTheirHeight) {
  engine::GameObject* hero = MakeObject("Hero");
  hero->transform()->SetPosition({3.0f, -3.0f, 0.0f});
  engine::GameObject* sun = MakeObject("Sun");
  sun->transform()->SetPosition({8.0f, 0.8f, 10.0f});
  Add<FollowPlayer>(sun)->player = hero;
  Add<ContastVerticalTransformObject>(sun);
  // The first frame fixes what is kept: the distance 8 - 3 = 5 in x and the height 0.8.
  Step();

  hero->transform()->SetPosition({40.0f, -1.0f, 0.0f});
  // With the hero at 40 the sun belongs at 40 + 5 = 45. One component restores x and the other the
  // height, and neither may undo the other's work.
  sun->transform()->SetPosition({8.0f, 5.0f, 10.0f});  // pushed up by something
  Step(2);
  EXPECT_FLOAT_EQ(sun->transform()->position().x, 45.0f);
  EXPECT_FLOAT_EQ(sun->transform()->position().y, 0.8f);
  EXPECT_FLOAT_EQ(sun->transform()->position().z, 10.0f);

  hero->SetActive(false);
  // The hero is moved after being switched off. A sun that still followed him would go to 95.
  hero->transform()->SetPosition({90.0f, -1.0f, 0.0f});
  Step(2);
  EXPECT_FLOAT_EQ(sun->transform()->position().x, 45.0f) << "stays while the hero is away";
}

// The shipped play scene with its levels.
class ShippedBackdropTest : public support::GameTest {
 protected:
  // The components and the scene file have to be registered before LoadScene() can build the scene
  // from them.
  ShippedBackdropTest() {
    app::RegisterGameComponents();
    engine::RegisterSceneFile("MainPlay");
  }
  void PlayLevel(int level) {
    // The level is chosen before loading, since the scene reads it while it starts.
    GameData::level = level;
    // A failed ASSERT leaves only this helper and not the calling test, which runs on and fails at
    // its own checks.
    ASSERT_TRUE(LoadScene("MainPlay"));
    Step(2);
  }
  // In the manager's order, far layer first and near layer second. The list is empty without a
  // manager, and an entry is null if its handle is.
  static std::vector<ParallaxBg*> Layers() {
    std::vector<ParallaxBg*> out;
    if (BackGroundManager* m = BackGroundManager::Instance.Get()) {
      for (const auto& h : m->bgList) out.push_back(h.Get());
    }
    return out;
  }
  // A missing layer, tile or renderer counts as a failure. With no layers at all the answer is
  // true, so the number of layers needs its own check.
  static bool AllTilesShown(bool shown) {
    for (ParallaxBg* layer : Layers()) {
      if (!layer) return false;
      for (const auto& tile : layer->childBg) {
        auto* r = tile ? tile->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!r || r->enabled() != shown) return false;
      }
    }
    return true;
  }
  // Null when there is no MapBackGround or when its image is not a Backdrop.
  static engine::Backdrop* Picture() {
    MapBackGround* bg = MapBackGround::Instance.Get();
    return bg ? dynamic_cast<engine::Backdrop*>(bg->img.Get()) : nullptr;
  }
};

TEST_F(ShippedBackdropTest, EachLevelShowsTheBackdropOfItsMapKind) {
  struct Case {
    int level;
    bool parallax;
    std::string traced;
  };
  const std::vector<Case> cases{{1, true, "spring"}, {2, true, "spring"}, {10, false, "boss"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ClearCaptured();
    PlayLevel(c.level);
    // The boss arena still waits for its boss template; nothing of the backdrops may complain.
    for (const std::string& error : Logged(engine::LogLevel::Error)) {
      EXPECT_NE(error.find("Prefabs/Enemies/"), std::string::npos) << error;
    }
    ASSERT_EQ(Layers().size(), 2u);
    EXPECT_TRUE(AllTilesShown(c.parallax));
    engine::Backdrop* picture = Picture();
    ASSERT_NE(picture, nullptr);
    // Exactly one of the two is visible: the tiles in ordinary levels, the still picture in boss
    // levels.
    EXPECT_EQ(picture->enabled(), !c.parallax);
    if (!c.parallax) { EXPECT_EQ(picture->sprite, "bg_boss_hall"); }
    const auto traced = TraceEvents("backdrop_chosen");
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.front()["backdrop"], c.traced);
    EXPECT_EQ(engine::GameObject::Find("MapBackGround"), MapBackGround::Instance->gameObject()) << "at the scene root";
  }
}

TEST_F(ShippedBackdropTest, AReloadedSceneKeepsItsManagerAndItsLayersUnderTheCamera) {
  PlayLevel(1);
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    // Loads the scene over itself. The manager of the old scene must not make the new one take
    // itself for a second and go.
    ASSERT_TRUE(LoadScene("MainPlay"));
    Step(3);
    BackGroundManager* manager = BackGroundManager::Instance.Get();
    ASSERT_NE(manager, nullptr) << "the new scene's manager stays";
    EXPECT_FALSE(manager->IsDestroyed());
    EXPECT_EQ(engine.FindObjectsOfType<BackGroundManager>().size(), 1u);
    EXPECT_TRUE(AllTilesShown(true));
    // The near layer stands within a tile of where the camera looks.
    ParallaxBg* near = Layers().at(1);
    const float camX = engine::GameObject::Find("Main Camera")->transform()->position().x;
    // The layer may stand up to one tile from the camera before it wraps, so its tile width is the
    // tolerance.
    EXPECT_NEAR(near->transform()->position().x, camX, near->lengthBG);
  }
}

TEST_F(ShippedBackdropTest, GoingDownIntoTheSecretAreaSwapsTheNearHillsForItsPicture) {
  PlayLevel(1);
  // Checked first because ShowBgHiddenMap() chooses by this kind; another kind would give another
  // picture further down.
  ASSERT_EQ(GameData::typeUnderMap, 3) << "level 1's secret area is underground";
  MapBackGround* bg = MapBackGround::Instance.Get();
  BackGroundManager* manager = BackGroundManager::Instance.Get();
  ASSERT_TRUE(bg && manager);
  ParallaxBg* near = Layers().at(1);

  manager->HideParralaxBg();
  bg->ShowBgHiddenMap();
  Step(3);
  engine::Backdrop* picture = Picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->enabled());
  EXPECT_EQ(picture->sprite, "bg_underground");
  EXPECT_FALSE(near->gameObject()->activeInHierarchy());
  // The far layer stays switched on and is merely covered by the picture, which is why the drawing
  // order is checked next.
  EXPECT_TRUE(Layers().at(0)->gameObject()->activeInHierarchy());
  // Drawn over both layers and behind the level itself.
  EXPECT_GT(picture->sortingOrder, near->childBg[0]->gameObject()->GetComponent<engine::SpriteRenderer>()->sortingOrder);
  EXPECT_LT(picture->sortingOrder, -1);

  // Back out: the hero's side puts the picture away and the hills return under the camera.
  manager->ShowParralaxBg();
  bg->gameObject()->SetActive(false);
  // A layer that is shown again moves back one tile a frame, so it gets 30 frames to settle under
  // the camera.
  Step(30);
  EXPECT_TRUE(near->gameObject()->activeInHierarchy());
  const float camX = engine::GameObject::Find("Main Camera")->transform()->position().x;
  EXPECT_NEAR(near->transform()->position().x, camX, near->lengthBG);
}

}  // namespace
