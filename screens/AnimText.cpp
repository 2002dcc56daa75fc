/*
 * Finds the label on its own object in Start and runs a typing tween of txt on it, or logs an
 * error without one.
 */
#include "screens/AnimText.h"

#include "platform/engine/Debug.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

void AnimText::Fields(engine::FieldVisitor& f) { f("txt", txt); }

void AnimText::Start() {
  txtWord = GetComponent<engine::Text>();
  engine::Debug::Log("text " + txt);
  if (engine::Text* label = txtWord.Get()) {
    engine::Tweens::Type(label, txt, kTypingSeconds, true);
  } else {
    engine::Debug::LogError("AnimText: no label on its object");
  }
  engine::Debug::Log("ffff");
}
