/*
 * Switches the linked popup object on and off; when the handle is empty both calls do nothing.
 */
#include "services/PopupManager.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace TarvexSDK::Demo {

void PopupManager::Fields(engine::FieldVisitor& f) { f("popup", popup); }

void PopupManager::ShowPopUp() {
  if (engine::GameObject* go = popup.Get()) go->SetActive(true);
}

void PopupManager::ClosePopUp() {
  if (engine::GameObject* go = popup.Get()) go->SetActive(false);
}

}  // namespace TarvexSDK::Demo
