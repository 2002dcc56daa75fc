#pragma once
// Destroys the rows of a list built at run time when the list is put away.
#include "platform/engine/Component.h"

class ClearContent final : public engine::Component {
 public:
  void OnDisable() override;
};
