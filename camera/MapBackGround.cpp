#include "camera/MapBackGround.h"

#include "platform/engine/GameObject.h"

// The pictures come with the backdrops; until then the object only shows itself.
void MapBackGround::ShowBgHiddenMap() { gameObject()->SetActive(true); }

void MapBackGround::ShowBgSkyMap() {}
