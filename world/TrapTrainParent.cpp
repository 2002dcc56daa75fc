/*
 * Starts the train in two steps: LineUp places the cars at once, and a delayed call then tells
 * each to Ride. The cars' own Start has to come before that call, as Ride relies on what it
 * stores.
 */
#include "world/TrapTrainParent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/tween/Tweens.h"
#include "world/Trap.h"
#include "world/TrapPath.h"
#include "world/TrapTrain.h"

void TrapTrainParent::Fields(engine::FieldVisitor& f) {
  f("train1", train1);
  f("train2", train2);
  f("train3", train3);
  f("posStart", posStart);
  f("posEnd", posEnd);
}

void TrapTrainParent::Start() {
  // The same sum as in TrapTrain::Start, so the spacing at both ends agrees for cars of equal
  // width.
  if (const TrapTrain* car = train1.Get()) minDistance = 0.6f + TrapPath::HalfWidth(*car);
}

void TrapTrainParent::LineUp() {
  TrapTrain* cars[3] = {train1.Get(), train2.Get(), train3.Get()};
  const engine::Transform* start = posStart.Get();
  const engine::Transform* end = posEnd.Get();
  if (!cars[0] || !cars[1] || !cars[2] || !start || !end) return;
  direct = end->position() - start->position();
  // Scales the direction to minDistance: (6, 0) with 1.5 becomes (1.5, 0). Markers at one spot
  // give a zero offset instead of a division by zero.
  const engine::Vector3 offset = direct.magnitude() > 0.0f ? direct * (minDistance / direct.magnitude()) : engine::Vector3{};
  cars[0]->transform()->SetPosition(start->position());
  cars[1]->transform()->SetPosition(cars[0]->transform()->position() + offset);
  cars[2]->transform()->SetPosition(cars[1]->transform()->position() + offset);
}

void TrapTrainParent::OnTriggerEnter2D(engine::Collider2D* other) {
  if (fristContactPlayer || !Trap::IsHero(other)) return;
  fristContactPlayer = true;
  LineUp();
  engine::Trace::Event("train_start", {{"x", transform()->position().x}});
  // Handles are read when the call fires, so a parent or car gone by then is passed over.
  engine::Handle<TrapTrainParent> self = this;
  engine::Tweens::DelayedCall(
      0.5f,
      [self] {
        TrapTrainParent* me = self.Get();
        if (!me) return;
        for (const auto* car : {&me->train1, &me->train2, &me->train3}) {
          if (TrapTrain* t = car->Get()) t->Ride();
        }
      },
      this);
}
