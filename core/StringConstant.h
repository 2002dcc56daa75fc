/*
 * Gathers texts that code and game data must spell alike, plus one build flag, into classes that
 * cannot be constructed and so serve only as named groups. Each text is a constexpr view of a
 * literal, which lives for the whole program and can be used in constant expressions. A comparison
 * of these views is exact, case included, so a changed letter here must be matched wherever the
 * data holds the same text.
 */
#pragma once
// Scene names, bonus item names, object tags, animation names and physics layer names.
#include <string_view>

namespace StringConstant {

// Case varies between the entries, "MainPlay" but "mainMenu", so use the constants rather than
// typing the names.
class Scene final {
 public:
  Scene() = delete;
  static constexpr std::string_view MAINPLAY = "MainPlay";
  static constexpr std::string_view MAINMENU = "mainMenu";
  static constexpr std::string_view MAPMENU = "mapMenu";
};

// Item-kind texts of rewards and bonus blocks.
class BonusItem final {
 public:
  BonusItem() = delete;
  // COIN and COINS are separate kinds; a test for one does not match the other.
  static constexpr std::string_view COIN = "coin";
  static constexpr std::string_view COINS = "coins";
  static constexpr std::string_view DIAMOND = "diamond";
  static constexpr std::string_view STAR = "star";
  static constexpr std::string_view MUSH = "mush";
  static constexpr std::string_view FLOWER = "flower";
  static constexpr std::string_view BOMB = "bomb";
};

// Some constants differ from their text, such as TILE_PHYSICS for "TiledPhysic", so search the
// data by the text.
class Tag final {
 public:
  Tag() = delete;
  static constexpr std::string_view PLAYER = "Player";
  static constexpr std::string_view BRUMO_PLAYER = "BrumoPlayer";
  // Not interchangeable with BonusItem::COIN, which is "coin" in lower case, whereas DIAMOND has
  // the same text in both classes.
  static constexpr std::string_view COIN = "Coin";
  static constexpr std::string_view DIAMOND = "diamond";
  static constexpr std::string_view BODY_PLAYER = "bodyPlayer";
  static constexpr std::string_view CIRCLE = "Circle";
  static constexpr std::string_view OBSTACLES = "Obstacles";
  static constexpr std::string_view FBLOCK = "fblock";
  static constexpr std::string_view BLOCK = "Block";
  static constexpr std::string_view TILE_PHYSICS = "TiledPhysic";
  static constexpr std::string_view SCALE_CIRCLE = "ScaleCircle";
  static constexpr std::string_view PARENT_OBSTACLES = "parentObstacles";
  static constexpr std::string_view BRUMO = "Brumo";
  static constexpr std::string_view ENEMY = "Enemy";
  static constexpr std::string_view TURTLE = "Turtle";
  static constexpr std::string_view BOSS = "BOSS";
  static constexpr std::string_view CAMERA_BORDER = "CameraBorder";
  static constexpr std::string_view TRAP = "Trap";
  static constexpr std::string_view TRUNK = "trunk";
  static constexpr std::string_view TRUNK_EXIT = "trunkExit";
  static constexpr std::string_view BULLET = "Bullet";
  static constexpr std::string_view ELEMENT_BOSS_STONE = "elementBossStone";
};

class Anim final {
 public:
  Anim() = delete;
  static constexpr std::string_view EXPLOSIVE_BULLET = "Explosive_Bullet";
  static constexpr std::string_view DIE = "die";
};

// Other physics layers are addressed by number where they are used.
class Layer final {
 public:
  Layer() = delete;
  static constexpr std::string_view DEFAULT = "Default";
  // CIRCLE and BRUMO_PLAYER repeat the texts of the tags with those names but are independent
  // constants; changing one leaves the other as it was.
  static constexpr std::string_view CIRCLE = "Circle";
  static constexpr std::string_view MAP = "Map";
  static constexpr std::string_view BRUMO_PLAYER = "BrumoPlayer";
};

class TestDefine final {
 public:
  TestDefine() = delete;
  // Fixed at compile time, so a change takes effect only after rebuilding the code that uses it.
  static constexpr bool ENV_PRO = false;
};

}  // namespace StringConstant
