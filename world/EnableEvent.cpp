/*
 * Picks a sprite name and shows or hides a decoration from one flag read in Start, so a later
 * change of the flag goes unseen here.
 */
#include "world/EnableEvent.h"

#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void EnableEvent::Fields(engine::FieldVisitor& f) {
  f("newEvent", newEvent);
  f("old", old);
  f("image", image);
  f("decor", decor);
}

void EnableEvent::Start() {
  const bool xmas = GameData::enableXmas;
  if (engine::GameObject* d = decor.Get()) d->SetActive(xmas);
  if (engine::Image* picture = image.Get()) picture->sprite = xmas ? newEvent : old;
}
