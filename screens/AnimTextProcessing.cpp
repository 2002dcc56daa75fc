/*
 * Each enable starts an endless coroutine that appends strDot to the label at every step after its
 * first.
 */
#include "screens/AnimTextProcessing.h"

#include "platform/ui/Text.h"

void AnimTextProcessing::Fields(engine::FieldVisitor& f) {
  f("strDot", strDot);
  f("txtProcess", txtProcess);
  f("strProcess", strProcess);
}

void AnimTextProcessing::OnEnable() { StartCoroutine(DotLoop()); }

engine::Coroutine AnimTextProcessing::DotLoop() {
  bool first = true;
  while (true) {
    engine::Text* label = txtProcess.Get();
    if (!first && label) {
      label->text += strDot;
      ++count;
    }
    first = false;
    // The fourth append is overwritten before the wait, so it isn't shown.
    if (count == 4) {
      count = 0;
      if (label) label->text = strProcess + " ";
    }
    co_await engine::WaitForSeconds(kInterval);
  }
}
