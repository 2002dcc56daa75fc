/*
 * Gives data loading tests a ready engine, component types to fill from JSON, and a record of what
 * happened. DataTest registers the types and points Resources at a temporary folder; a test writes
 * files there or passes JSON text to BuildOne, which builds objects whose components receive their
 * values through Fields. Some components note their Awake calls in the shared Events list, and
 * ErrorLog collects log lines, so tests can check order and messages as well as values.
 */
#pragma once
// Small components, a temporary assets root and an error catcher for the data loading tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"

namespace datatest {

using namespace engine;

// What the components saw, in order.
inline std::vector<std::string>& Events() {
  // The function is inline, so all source files that include this header share one list. It
  // outlives a single test, which is why DataTest clears it.
  static std::vector<std::string> events;
  return events;
}

enum class Mood { Calm = 0, Sleepy = 1, Angry = 2 };

}  // namespace datatest

// Before any Fields() uses the enum, so its codec sees the names.
template <>
struct engine::EnumNames<datatest::Mood> {
  // Built on the first call and kept for the whole run; the names are views of string literals, so
  // they stay valid.
  static const std::vector<std::pair<std::string_view, datatest::Mood>>& Table() {
    static const std::vector<std::pair<std::string_view, datatest::Mood>> table = {
        {"Calm", datatest::Mood::Calm}, {"Sleepy", datatest::Mood::Sleepy}, {"Angry", datatest::Mood::Angry}};
    return table;
  }
};

namespace datatest {

using namespace engine;

class Other final : public Component {
 public:
  int hp = 10;
  std::string label;
  void Fields(FieldVisitor& f) override {
    f("hp", hp);
    f("label", label);
  }
  void Awake() override { Events().push_back("Other.Awake " + gameObject()->name); }
};

// Mixes plain values with handles to other objects, and keeps what Awake saw apart from the final
// values, so a test can tell whether the data had arrived by then.
class Mover final : public Component {
 public:
  float speed = 1.0f;
  Vector3 offset;
  Handle<GameObject> target;
  Handle<Other> other;
  TemplateRef bullet;
  std::vector<int> steps;
  Mood mood = Mood::Calm;

  // Starts at a value that differs from the default speed, so an Awake that never ran can be told
  // from one that saw the default.
  float speedAtAwake = -1.0f;
  bool targetAtAwake = false;
  // A count, not a flag, so that a second Start would show.
  int starts = 0;

  // The strings are the keys used in the data; members go by reference so that the visitor can
  // write to them.
  void Fields(FieldVisitor& f) override {
    f("speed", speed);
    f("offset", offset);
    f("target", target);
    f("other", other);
    f("bullet", bullet);
    f("steps", steps);
    f("mood", mood);
  }
  void Awake() override {
    speedAtAwake = speed;
    targetAtAwake = target.Get() != nullptr;
    Events().push_back("Mover.Awake " + gameObject()->name);
  }
  void Start() override { ++starts; }
};

// One member of every other supported kind.
class Kinds final : public Component {
 public:
  bool flag = false;
  std::int64_t big = 0;
  double precise = 0.0;
  unsigned char small = 0;
  Vector2 size;
  Quaternion turn;
  Color tint;
  LayerMask mask;
  Mood mood = Mood::Calm;
  Handle<Transform> anchor;
  std::vector<Handle<GameObject>> links;
  // std::vector<bool> packs its bits and hands out proxies instead of bool references, so it needs
  // a case apart from the other lists.
  std::vector<bool> bits;
  std::vector<std::string> names;
  std::map<std::string, float> table;

  void Fields(FieldVisitor& f) override {
    f("flag", flag);
    f("big", big);
    f("precise", precise);
    f("small", small);
    f("size", size);
    f("turn", turn);
    f("tint", tint);
    f("mask", mask);
    f("mood", mood);
    f("anchor", anchor);
    f("links", links);
    f("bits", bits);
    f("names", names);
    f("table", table);
  }
};

// Filled from a map's own properties.
class MapRoot final : public Component {
 public:
  int typeMap = 0;
  float par = 0.0f;
  std::string title;
  Handle<GameObject> start;
  Color sky;
  TemplateRef music;
  void Fields(FieldVisitor& f) override {
    f("typeMap", typeMap);
    f("par", par);
    f("title", title);
    f("start", start);
    f("sky", sky);
    f("music", music);
  }
};

// DataTest calls this for each test, so registering the same name again within one process has to
// be accepted.
inline void RegisterTypes() {
  auto& r = ComponentRegistry::Instance();
  r.Register<Other>("DataTestOther", -10);  // created before movers whatever the file order
  r.Register<Mover>("DataTestMover", 0);
  r.Register<Kinds>("DataTestKinds", 0);
  r.Register<MapRoot>("DataTestMapRoot", 0);
}

// Every error line logged while it lives.
class ErrorLog final {
 public:
  ErrorLog() {
    // The listener keeps this object's address, which is why the class cannot be copied and the
    // destructor must remove it. The mutex covers lines logged from other threads, and the text is
    // stored as a string because the view may not outlast the call.
    id_ = Debug::AddListener([this](LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex_);
      (level == LogLevel::Error ? errors_ : others_).emplace_back(text);
    });
  }
  ~ErrorLog() { Debug::RemoveListener(id_); }
  ErrorLog(const ErrorLog&) = delete;
  ErrorLog& operator=(const ErrorLog&) = delete;

  std::vector<std::string> Errors() const {
    std::lock_guard lock(mutex_);
    return errors_;
  }
  // Returns everything that was not an error, so plain information lines are included too.
  std::vector<std::string> Warnings() const {
    std::lock_guard lock(mutex_);
    return others_;
  }
  bool Has(std::string_view part) const {
    // Works on the copy that Errors returns. Taking the mutex here as well would deadlock, since
    // std::mutex cannot be locked twice by one thread.
    for (const std::string& e : Errors()) {
      if (e.find(part) != std::string::npos) return true;
    }
    return false;
  }
  std::string All() const {
    std::string out;
    for (const std::string& e : Errors()) out += e + "\n";
    return out;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    errors_.clear();
    others_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> errors_;
  std::vector<std::string> others_;
  int id_ = 0;
};

// A resources root of the test's own, put back to the real assets at the end.
class TempAssets final {
 public:
  TempAssets() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, and the counter separates
    // fixtures within one. A folder left by an earlier process with the same id is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("brumo-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Resources::SetRoot(dir_);
  }
  ~TempAssets() {
    Resources::SetRoot(BRUMO_ASSETS_DIR);
    // The error code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  // The path must be relative, since joining an absolute one would discard the temporary folder.
  // Missing parent folders are created, and the file is closed before the call returns, so it can
  // be loaded straight away.
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::path file = dir_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

class DataTest : public ::testing::Test {
 protected:
  DataTest() {
    RegisterTypes();
    Events().clear();
  }
  ~DataTest() override { Events().clear(); }

  // The one root built from a node given as JSON text.
  GameObject* BuildOne(const std::string& nodeText, const std::string& label = "Test.json") {
    // Malformed JSON throws here, before anything is built. If the text gives several roots, only
    // the first is returned; if none, null.
    std::vector<GameObject*> roots = BuildObjects(nlohmann::json::parse(nodeText), label);
    return roots.empty() ? nullptr : roots.front();
  }
  // Accepts null and returns null when the path is not found, so the result of BuildOne can be
  // passed in unchecked.
  static GameObject* Child(GameObject* go, std::string_view path) {
    Transform* t = go ? go->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }

  // Members are destroyed in reverse order, so the folder and the resources root stay in place
  // until the engine and the log are gone.
  TempAssets assets;
  ErrorLog log;
  Engine engine;  // last: goes first, while the log still listens
};

}  // namespace datatest
