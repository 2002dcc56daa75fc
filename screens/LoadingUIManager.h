#pragma once
// The please-wait overlay: a full-screen canvas over the game while an ad is being asked for,
// taken down when the ad's result arrives. The ad front end holds it; it has no instance of its own.
#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class LoadingUIManager final : public engine::Component {
 public:
  static constexpr float kAutoCloseSeconds = 2.0f;

  engine::Handle<engine::GameObject> LoadingCanvas;
  // Hidden at the start; nothing shows it again.
  engine::Handle<engine::GameObject> btnClose;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

  // `onOpen` runs at once, `onClose` at the close; `cancelable` changes nothing. With `autoClose`
  // the overlay closes itself 2 s later in game time.
  void OpenProgress(std::function<void()> onOpen, std::function<void()> onClose, bool cancelable, bool autoClose);
  // Replaces the kept close action while shown; logs an error when hidden.
  void UpdateCloseAction(std::function<void()> closeAction);
  // Runs and forgets the kept close action, drops a pending auto-close, hides the canvas.
  void CloseProcess();
  bool IsShown() const;

 private:
  engine::Coroutine AutoClose(std::uint64_t generation);

  std::function<void()> onClose;
  std::uint64_t closeGeneration = 0;
};
