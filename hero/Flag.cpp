/*
 * Tweens the flag's local y to raisedY when WinPlayer is dispatched, listening from Start until
 * OnDestroy.
 */
#include "hero/Flag.h"

#include "core/EventDispatcherExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

void Flag::Fields(engine::FieldVisitor& f) {
  f("raisedY", raisedY);
  f("raiseSeconds", raiseSeconds);
}

void Flag::Start() {
  EventDispatcherExtension::RegisterListener(this, EventID::WinPlayer, EventCallback::Bind(this, &Flag::OnWin));
}

void Flag::OnDestroy() {
  // The callback is bound afresh here, so it has to name the same event, object and method as the
  // registration in Start.
  EventDispatcherExtension::RemoveListener(this, EventID::WinPlayer, EventCallback::Bind(this, &Flag::OnWin));
}

void Flag::OnWin(const std::any& /*param*/) { engine::Tweens::LocalMoveY(transform(), raisedY, raiseSeconds); }
