#pragma once
// A hold button of the on-screen controls (left, right, down): its action repeats every frame
// while it is held, and only one hold button can be held at a time.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class BrumoPlayerController;

class BrumoControllMove final : public engine::Component {
 public:
  enum class TypeControll { left = 0, right = 1, down = 2 };
  using BtnActionControll = std::function<void()>;
  using CancelActionControll = std::function<void()>;

  // Shared by all hold buttons.
  static inline bool holdingAMoveButton = false;

  TypeControll type = TypeControll::left;
  engine::Handle<engine::GameObject> btnRender;
  engine::Vector3 firstScale{1.0f, 1.0f, 1.0f};
  engine::Handle<BrumoPlayerController> heroController;
  float dirX = 0.0f;
  BtnActionControll btnActionControll;
  CancelActionControll cancelActionControll;
  bool holdingThisButton = false;

  // Bound to the pointer events that start and end a hold.
  void Move();
  void Exit();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void MoveHero();
  void MoveRelease();
  void Sit();
  void SitRelease();
  void ScaleRender(float factor);
};

template <>
struct engine::EnumNames<BrumoControllMove::TypeControll> {
  static const std::vector<std::pair<std::string_view, BrumoControllMove::TypeControll>>& Table();
};
