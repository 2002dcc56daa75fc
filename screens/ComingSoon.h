#pragma once
// A button target: the event levels beyond the ones that exist show the coming-soon panel for 3 s.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

class ComingSoon final : public engine::Component {
 public:
  void ShowComingsoon();

 private:
  engine::Coroutine HideLater();
};
