/*
 * Gives game code static calls for loading scenes and reading the active scene's name, each
 * forwarded to Engine::Get(), with no state kept here.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {

// Scene changes as game code makes them.
class SceneManager final {
 public:
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    return Engine::Get().LoadSceneAsync(name);
  }
  static void LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
  static const std::string& GetActiveSceneName() { return Engine::Get().ActiveSceneName(); }
};

}  // namespace engine
