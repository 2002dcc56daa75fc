#include "hero/FunctionItem.h"

// Least form until the hero lands.
void FunctionItem::Fields(engine::FieldVisitor&) {}
void FunctionItem::Awake() {}
void FunctionItem::SetPlayerHasMush() {}
engine::Coroutine FunctionItem::DoEatMush() { co_return; }
void FunctionItem::SetPlayerNormal() {}
