#include "camera/CameraFoward.h"
