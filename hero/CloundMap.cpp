#include "hero/CloundMap.h"

#include "platform/engine/Debug.h"

// The sky area itself comes with the secret-area travel; the ride just ends here until then.
void CloundMap::MoveToSecretMap() { engine::Debug::Log("CloundMap MoveToSecretMap"); }
