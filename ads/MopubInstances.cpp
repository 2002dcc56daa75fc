#include "ads/MopubInstances.h"
