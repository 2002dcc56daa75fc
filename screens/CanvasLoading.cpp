/*
 * Start clears the event flag before reading it, so the hat is hidden and index 1, the ordinary
 * background, is drawn. A shorter sprite list logs an error and leaves the image alone.
 */
#include "screens/CanvasLoading.h"

#include "core/GameData.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Image.h"

void CanvasLoading::Fields(engine::FieldVisitor& f) {
  f("imgBG", imgBG);
  f("sptire", sptire);
  f("objHat", objHat);
}

void CanvasLoading::Start() {
  GameData::eventNoel = false;
  const bool eventLook = GameData::eventNoel;
  if (engine::GameObject* hat = objHat.Get()) hat->SetActive(eventLook);
  const std::size_t index = eventLook ? 0 : 1;
  if (index >= sptire.size()) {
    engine::Debug::LogError("CanvasLoading: 'sptire' needs two backgrounds");
    return;
  }
  if (engine::Image* bg = imgBG.Get()) bg->sprite = sptire[index];
}
