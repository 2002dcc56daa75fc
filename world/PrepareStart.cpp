#include "world/PrepareStart.h"

#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/render/Animator.h"

void PrepareStart::Start() {
  engine::Time::SetTimeScale(0.0f);
  StartCoroutine(ContinueGame());
}

void PrepareStart::Update() {
  if (check) return;
  const bool vip = panelVip && panelVip->activeInHierarchy();
  const bool starter = panelStarter && panelStarter->activeInHierarchy();
  if (!vip && !starter) check = true;
}

engine::Coroutine PrepareStart::ContinueGame() {
  while (!check) co_await engine::NextFrame{};
  co_await engine::WaitForSecondsRealtime(1.0f);
  // The time is let run once: setting it again later would undo a pause or an ad begun meanwhile.
  if (engine::Animator* animator = anim.Get()) animator->SetEnabled(true);
  engine::Time::SetTimeScale(1.0f);
  engine::Trace::Event("get_ready_done", {});
  if (!anim) {
    co_await engine::WaitForSeconds(showSeconds);
    PrepareEnded();
  }
}

void PrepareStart::PrepareEnded() { gameObject()->SetActive(false); }
