/*
 * Shows and hides a waiting overlay and keeps one action to run when it closes. OpenProgress
 * stores the action, UpdateCloseAction can swap it while the overlay is up, and CloseProcess
 * consumes it. A generation counter ties each timed close to the opening that started it.
 */
#include "screens/LoadingUIManager.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Trace.h"

void LoadingUIManager::Fields(engine::FieldVisitor& f) {
  f("LoadingCanvas", LoadingCanvas);
  f("btnClose", btnClose);
}

void LoadingUIManager::Awake() {
  if (engine::GameObject* canvas = LoadingCanvas.Get()) canvas->SetActive(false);
  if (engine::GameObject* close = btnClose.Get()) close->SetActive(false);
}

bool LoadingUIManager::IsShown() const {
  const engine::GameObject* canvas = LoadingCanvas.Get();
  return canvas && canvas->activeSelf();
}

void LoadingUIManager::OpenProgress(std::function<void()> onOpen, std::function<void()> onCloseAction, bool cancelable,
                                    bool autoClose) {
  (void)cancelable;
  // Read before the canvas is switched on, so opening an overlay already on screen traces no
  // second event.
  const bool wasShown = IsShown();
  if (engine::GameObject* canvas = LoadingCanvas.Get()) canvas->SetActive(true);
  if (!wasShown) engine::Trace::Event("please_wait", {{"shown", true}});
  if (onOpen) onOpen();
  onClose = std::move(onCloseAction);
  if (autoClose) StartCoroutine(AutoClose(closeGeneration));
}

void LoadingUIManager::UpdateCloseAction(std::function<void()> closeAction) {
  if (!IsShown()) {
    engine::Debug::LogError("Process Dialog does not active");
    return;
  }
  onClose = std::move(closeAction);
}

void LoadingUIManager::CloseProcess() {
  // The member is emptied before the action runs, so an action that calls CloseProcess itself is
  // not run twice.
  if (std::function<void()> action = std::exchange(onClose, nullptr)) action();
  ++closeGeneration;  // pending auto-closes find they are stale
  const bool wasShown = IsShown();
  if (engine::GameObject* canvas = LoadingCanvas.Get()) canvas->SetActive(false);
  if (wasShown) engine::Trace::Event("please_wait", {{"shown", false}});
}

engine::Coroutine LoadingUIManager::AutoClose(std::uint64_t generation) {
  co_await engine::WaitForSeconds(kAutoCloseSeconds);
  // A timer started at generation 3 does nothing if a close has since raised the counter to 4.
  if (generation == closeGeneration) CloseProcess();
}
