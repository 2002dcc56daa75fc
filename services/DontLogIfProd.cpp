#include "services/DontLogIfProd.h"

#include "platform/engine/Debug.h"

void DontLogIfProd::Awake() { engine::Debug::SetEnabled(false); }
