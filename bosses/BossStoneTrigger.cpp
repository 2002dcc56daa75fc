#include "bosses/BossStoneTrigger.h"

#include "bosses/BossBase.h"
#include "core/EventDispatcherExtension.h"

void BossStoneTrigger::Fields(engine::FieldVisitor& f) { f("boss", boss); }

void BossStoneTrigger::Start() {
  if (!boss) boss = GetComponentInParent<BossBase>();
  EventDispatcherExtension::RegisterListener(this, EventID::HurtBoss,
                                             EventCallback::Bind(this, &BossStoneTrigger::OnHurtBoss));
}

void BossStoneTrigger::OnDestroy() {
  EventDispatcherExtension::RemoveListener(this, EventID::HurtBoss,
                                           EventCallback::Bind(this, &BossStoneTrigger::OnHurtBoss));
}

void BossStoneTrigger::OnHurtBoss(const std::any& /*param*/) { Hurt(); }

void BossStoneTrigger::Hurt() {
  if (BossBase* b = boss.Get()) b->Hurt();
}
