#include "camera/Clouds.h"
