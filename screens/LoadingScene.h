#pragma once
// The persistent scene loader: every change of scene goes through LoadSene.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class LoadingScene final : public engine::Component {
 public:
  static inline engine::Handle<LoadingScene> Instances;

  // Starts a change to the named scene; returns at once.
  void LoadSene(const std::string& sceneName);

  void Awake() override;
};
