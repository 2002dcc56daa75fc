/*
 * Keeps the list of animated components and steps those that are active and enabled. Add ignores
 * nulls and duplicates; Remove and the end of OnAnimation also sweep out entries whose component
 * is gone.
 */
#include "platform/render/AnimationSystem.h"

#include <algorithm>

namespace engine {

void AnimationSystem::Add(Component* component, Animated* animated) {
  if (!component || !animated) return;
  for (const Entry& e : entries_) {
    if (e.component.Get() == component) return;
  }
  entries_.push_back({Handle<Component>(component), animated, std::make_shared<bool>(true)});
}

void AnimationSystem::Remove(const Component* component) {
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [component](const Entry& e) {
                                  const bool gone = !e.component || e.component.Get() == component;
                                  // The copy that OnAnimation walks shares this flag, so a
                                  // component removed during the pass is skipped from then on.
                                  if (gone) *e.listed = false;
                                  return gone;
                                }),
                 entries_.end());
}

void AnimationSystem::OnAnimation() {
  // Steps may enable, disable or destroy others: go over a copy and check each before its turn.
  const std::vector<Entry> entries = entries_;
  // Components added during a step are not in the copy and get their first step in the next pass.
  for (const Entry& e : entries) {
    Component* c = e.component.Get();
    if (!c || !*e.listed || !c->isActiveAndEnabled()) continue;
    e.animated->AnimationStep();
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& x) { return !x.component; }),
                 entries_.end());
}

}  // namespace engine
