#include "world/SetActiveObject.h"
