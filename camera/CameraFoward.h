#pragma once
// A marker on the camera: it only finds the follow camera, like the other plug-ins.
#include "camera/BaseCamBehavior.h"

class CameraFoward final : public BaseCamBehavior {};
