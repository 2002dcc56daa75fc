#include "services/DestroyIfProd.h"

#include "platform/engine/GameObject.h"

void DestroyIfProd::Awake() { Destroy(gameObject()); }
