/*
 * Activates the gift popup if one is set, and traces the event regardless.
 */
#include "christmas/NoelUIMainGame.h"

#include "platform/engine/Trace.h"

void NoelUIMainGame::ShowPopupReciveGift() {
  if (engine::GameObject* popup = popupReciveGift.Get()) popup->SetActive(true);
  engine::Trace::Event("gift_piece_popup", {});
}
